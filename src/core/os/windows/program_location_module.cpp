/*
 * Finds the running program's folder from the full path of its executable module.
 */
#include <windows.h>

#include <string>

#include "core/program_location.h"

namespace pemiko {

std::filesystem::path program_directory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // Only a count below the buffer size proves the path is whole; a full buffer means the
        // path was cut off.
        if (n < path.size()) {
            path.resize(n);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);  // truncated: long path
    }
}

}  // namespace pemiko
