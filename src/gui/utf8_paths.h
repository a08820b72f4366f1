#pragma once
// Paths to and from UTF-8 text, the form every path takes in our strings.

#include <filesystem>
#include <string>

namespace pemiko {

inline std::filesystem::path utf8_path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_string(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace pemiko
