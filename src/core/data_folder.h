#pragma once

#include <filesystem>
#include <string>

namespace pemiko {

// The data folder, with a trailing slash: "data/" when the working folder has one, otherwise
// the data folder installed beside the program (so the command-line front end works from any
// folder), otherwise "data/" again (it is then created on first write).
std::string resolve_data_directory();

// The "data" folder inside `program_folder` as UTF-8 text with '/' separators and a trailing
// slash, or "data/" when there is none.
std::string data_directory_beside(const std::filesystem::path& program_folder);

}  // namespace pemiko
