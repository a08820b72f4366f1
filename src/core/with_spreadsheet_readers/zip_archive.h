#pragma once
// Reading entries of a ZIP archive held in memory, through zlib's minizip. The archive is read
// into memory first so that file names go through the program's one UTF-8 path conversion on
// every system.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pemiko {

class ZipArchive {
public:
    // Throws std::runtime_error when `bytes` is not a readable ZIP archive.
    explicit ZipArchive(std::string bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool has_entry(const std::string& name) const;
    // Hands the uncompressed entry to `chunk` piece by piece; throws when the entry is missing
    // or damaged.
    void read_entry(const std::string& name, const std::function<void(std::string_view)>& chunk) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pemiko
