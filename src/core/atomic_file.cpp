#include "core/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/os/file_error_text.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

std::string describe(const fs::path& path, const std::string& what, int err) {
    return file_error_text(path, what, std::strerror(err));
}

}  // namespace

std::optional<std::string> read_file_bytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec && ec != std::errc::no_such_file_or_directory) {
            throw FileError(path, file_error_text(path, "Could not read", ec.message()));
        }
        return std::nullopt;
    }
    if (fs::is_directory(path, ec)) throw FileError(path, describe(path, "Could not read", EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, describe(path, "Could not read", errno));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw FileError(path, describe(path, "Could not read", errno));
    return bytes;
}

}  // namespace pemiko
