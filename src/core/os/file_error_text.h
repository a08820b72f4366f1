#pragma once

#include <filesystem>
#include <string>

#include "core/utf8_path.h"

namespace pemiko {

// "Could not save '<path>': <reason>." as file errors show it to the user.
inline std::string file_error_text(const std::filesystem::path& path, const std::string& what,
                                   const std::string& reason) {
    return what + " '" + utf8_from_path(path) + "': " + reason + ".";
}

}  // namespace pemiko
