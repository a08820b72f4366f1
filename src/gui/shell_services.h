#pragma once
// What the shell takes from outside the GUI: where the data folder is and how the update check
// reaches the network. The program wires the real ones; tests wire a local page.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pemiko {

struct ShellServices {
    std::string data_directory = "data/";
    std::function<bool()> internet_connected = [] { return false; };
    // Link targets of the anchors of the download-section page; nothing when it cannot be had.
    std::function<std::optional<std::vector<std::string>>()> update_page_anchors = [] {
        return std::optional<std::vector<std::string>>();
    };
};

}  // namespace pemiko
