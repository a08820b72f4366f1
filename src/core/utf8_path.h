#pragma once
// Paths from and to the program's UTF-8 texts. On Linux a path is its bytes; on Windows a
// narrow path would be read in the ANSI code page, which cannot name every file. Every path
// the program holds as text becomes a path here, never through std::filesystem::path's own
// narrow constructor or a stream opened on a string.

#include <filesystem>
#include <string>
#include <string_view>

namespace pemiko {

std::filesystem::path path_from_utf8(std::string_view utf8);
std::string utf8_from_path(const std::filesystem::path& path);
// The same with '/' between folders on every system, as the program shows its data folder.
std::string generic_utf8_from_path(const std::filesystem::path& path);

}  // namespace pemiko
