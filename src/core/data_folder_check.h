#pragma once
// Whether the folder of the program's resources holds what it reads there (the pictures and the key table),
// so that a folder lost or damaged in unpacking is reported at start, not as a failure later.

#include <string>

namespace pemiko {

inline constexpr const char* kDataFolderProblemTitle = "Pemiko cannot start";

// "" when the folder is complete; otherwise the message for the user: what is wrong and what to do.
std::string data_folder_problem(const std::string& resource_directory);

}  // namespace pemiko
