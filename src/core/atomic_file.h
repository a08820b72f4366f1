#pragma once
// Whole-file reads and crash-safe whole-file writes for everything the program stores
// (workflows, the recent list, settings).
//
// Failures are reported by exception: FileError carries a message that can be shown to the
// user as it is. A failed write leaves the previous content of the target untouched.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pemiko {

class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& message)
        : std::runtime_error(message), path_(path) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Replaces the content of `target` with `bytes`: writes a temporary file beside it, flushes
// it to disk and renames it over the target, so that a crash or a full disk never leaves a
// half-written file. The folder must exist. Throws FileError.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Files larger than this are refused: no workflow, list or settings file comes near it.
inline constexpr std::uintmax_t kMaxReadBytes = 64u << 20;

// The file's bytes exactly as stored, or nothing when the file does not exist.
// Throws FileError when it exists but cannot be read, is no regular file (a folder, a device,
// a pipe) or is larger than kMaxReadBytes.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

}  // namespace pemiko
