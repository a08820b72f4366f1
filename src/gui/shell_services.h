#pragma once
// What the shell takes from outside the GUI: where the data folder is and how the update check
// reaches the network. The program wires the real ones; tests wire a local page.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data_folder.h"

namespace pemiko {

struct ShellServices {
    std::string data_directory = "data/";  // settings.json and the recent list
    std::string resource_directory;        // pictures, key table, licence; empty: the data folder
    std::function<bool()> internet_connected = [] { return false; };
    // Link targets of the anchors of the download-section page; nothing when it cannot be had.
    std::function<std::optional<std::vector<std::string>>()> update_page_anchors = [] {
        return std::optional<std::vector<std::string>>();
    };

    DataFolders data_folders() const {
        return {data_directory, resource_directory.empty() ? data_directory : resource_directory};
    }
};

}  // namespace pemiko
