#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pemiko {

// Where the program keeps its files, each folder with a trailing slash: `user` holds what it
// writes (settings.json, the recent list), `resources` what it only reads (pictures, key table,
// licence). Both are one folder except in an installed program.
struct DataFolders {
    std::string user;
    std::string resources;
};

// What the choice depends on; resolve_data_folders() takes them from the running process.
struct DataFolderFacts {
    std::filesystem::path working_folder;
    std::filesystem::path program_folder;  // empty when the system cannot tell
    std::string config_home;               // $XDG_CONFIG_HOME, empty when unset
    std::string home;                      // $HOME, empty when unset
    std::function<bool(const std::filesystem::path&)> is_writable_folder;
};

// "data/" when the working folder has a writable data folder; otherwise the writable data folder
// installed beside the program (so the command-line front end works from any folder). Otherwise,
// for a program installed with share/pemiko beside its bin folder, the resources from there and
// the user's files in $XDG_CONFIG_HOME/pemiko (~/.config/pemiko; "data/" without a home).
// Otherwise "data/" again. A user folder that does not exist is created on first write.
DataFolders resolve_data_folders(const DataFolderFacts& facts);
DataFolders resolve_data_folders();

// The folder of the user's files: resolve_data_folders().user.
std::string resolve_data_directory();

}  // namespace pemiko
