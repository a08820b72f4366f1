/*
 * Paths here are plain byte strings, so UTF-8 text goes into std::filesystem::path and back out
 * unconverted.
 */
#include "core/utf8_path.h"

namespace pemiko {

std::filesystem::path path_from_utf8(std::string_view utf8) {
    return std::filesystem::path(std::string(utf8));
}

std::string utf8_from_path(const std::filesystem::path& path) { return path.string(); }

std::string generic_utf8_from_path(const std::filesystem::path& path) { return path.generic_string(); }

}  // namespace pemiko
