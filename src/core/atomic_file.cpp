#include "core/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>

#include "core/os/file_error_text.h"
#include "core/os/temp_file_name.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

std::string describe(const fs::path& path, const std::string& what, int err) {
    return file_error_text(path, what, std::strerror(err));
}

}  // namespace

fs::path save_target_of(const fs::path& path) {
    fs::path target = path;
    // As many hops as the system itself follows before it gives up on a loop.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec)) break;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

void remove_stale_temp_files(const fs::path& folder, const std::function<bool(unsigned long)>& process_runs) {
    // "<name>.tmp-<process>-<count>-<random>", as temp_file_beside() makes them.
    static const std::regex temp_name(R"(.+\.tmp-(\d{1,9})-\d+-\d+)");
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Tidying up is a courtesy: a name that cannot be read as text never fails the save.
        try {
            const std::string name = it->path().filename().string();
            std::smatch m;
            if (!std::regex_match(name, m, temp_name) || !it->is_regular_file(ec)) continue;
            if (!process_runs(std::stoul(m[1].str()))) fs::remove(it->path(), ec);
        } catch (const std::exception&) {
        }
    }
}

std::optional<std::string> read_file_bytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec && ec != std::errc::no_such_file_or_directory) {
            throw FileError(path, file_error_text(path, "Could not read", ec.message()));
        }
        return std::nullopt;
    }
    if (fs::is_directory(path, ec)) throw FileError(path, describe(path, "Could not read", EISDIR));
    // A device or a pipe would be read forever or wait for a writer that never comes.
    if (!fs::is_regular_file(path, ec))
        throw FileError(path, file_error_text(path, "Could not read", "it is not a regular file") +
                                  " Choose a file saved on disk.");
    const auto too_large = [&] {
        return FileError(path, file_error_text(path, "Could not read", "the file is larger than 64 MB") +
                                   " Choose a smaller file.");
    };
    const auto size = fs::file_size(path, ec);
    if (!ec && size > kMaxReadBytes) throw too_large();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, describe(path, "Could not read", errno));
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(ec ? 0 : size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw FileError(path, describe(path, "Could not read", errno));
    // The file may have grown since its size was taken; keep within the cap all the same.
    char extra[4096];
    while (in.read(extra, sizeof extra) || in.gcount() > 0) {
        if (bytes.size() + static_cast<std::size_t>(in.gcount()) > kMaxReadBytes) throw too_large();
        bytes.append(extra, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw FileError(path, describe(path, "Could not read", errno));
    return bytes;
}

}  // namespace pemiko
