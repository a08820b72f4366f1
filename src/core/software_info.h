#pragma once
// Product texts, data-folder paths, the command catalogue and the key vocabularies: one
// read-only record shared by every window.

#include <string>
#include <vector>

#include "core/data_folder.h"

namespace pemiko {

struct GuideEntry {
    std::string syntax;
    std::vector<std::string> examples;
    std::string description;
};

struct SoftwareInfo {
    std::string name;
    std::string version;
    // Both end with a slash; file paths are formed by appending a name (see data_folder.h).
    std::string data_directory;      // settings.json and the recent list
    std::string resource_directory;  // pictures, key table, licence
    std::string icon;
    std::string png;
    std::string copyright;
    std::string website;
    std::string description;
    std::string start_stop_directions;
    std::string advanced_edit_guide_description;
    std::string advanced_edit_guide_command_description;
    std::vector<GuideEntry> advanced_edit_guide_commands;
    std::vector<std::string> commands;
    std::vector<std::string> mouse_buttons;
    std::vector<std::string> mouse_actions;
    std::vector<std::string> key_actions;
    std::vector<std::string> special_keys;
    std::vector<std::string> media_keys;
    std::vector<std::string> function_keys;
    std::vector<std::string> alphanum_keys;
    std::vector<std::string> all_keys;

    // Builds the record with `data_directory` as the one folder of user files and resources.
    static SoftwareInfo build(const std::string& data_directory);
    static SoftwareInfo build(const DataFolders& folders);
    // The record for the folders found by resolve_data_folders(); built once.
    static const SoftwareInfo& instance();
};

}  // namespace pemiko
