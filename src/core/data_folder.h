#pragma once

#include <string>

namespace pemiko {

// The data folder, with a trailing slash: "data/" when the working folder has one, otherwise
// the data folder installed beside the program (so the command-line front end works from any
// folder), otherwise "data/" again (it is then created on first write).
std::string resolve_data_directory();

}  // namespace pemiko
