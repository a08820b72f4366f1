/*
 * Turns UTF-8 text into Windows wide-character paths and back by way of UTF-16, the form native
 * paths take there.
 */
#include "core/utf8.h"
#include "core/utf8_path.h"

namespace pemiko {

namespace {

std::string utf8_from_wide(const std::wstring& wide) {
    return utf8_from_utf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace

std::filesystem::path path_from_utf8(std::string_view utf8) {
    const std::u16string units = utf16_from_utf8(utf8);
    return std::filesystem::path(std::wstring(units.begin(), units.end()));
}

std::string utf8_from_path(const std::filesystem::path& path) { return utf8_from_wide(path.native()); }

// generic_wstring writes forward slashes as separators.
std::string generic_utf8_from_path(const std::filesystem::path& path) {
    return utf8_from_wide(path.generic_wstring());
}

}  // namespace pemiko
