#pragma once
// Product texts, data-folder paths, the command catalogue and the key vocabularies: one
// read-only record shared by every window.

#include <string>
#include <vector>

namespace pemiko {

struct GuideEntry {
    std::string syntax;
    std::vector<std::string> examples;
    std::string description;
};

struct SoftwareInfo {
    std::string name;
    std::string version;
    std::string data_directory;  // ends with a slash; file paths are formed by appending a name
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

    // Builds the record with `data_directory` as the data folder (see data_folder.h).
    static SoftwareInfo build(const std::string& data_directory);
    // The record for the data folder found by resolve_data_directory(); built once.
    static const SoftwareInfo& instance();
};

}  // namespace pemiko
