#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace pemiko {

// A name beside `target` for the temporary file of an atomic write: the process, a running
// count and a random part keep two writers (or two attempts) from choosing the same one.
inline std::filesystem::path temp_file_beside(const std::filesystem::path& target, unsigned long process_id) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(process_id) + "-" + std::to_string(counter++) + "-" +
            std::to_string(random() % 100000);
    return temp;
}

// The file a save really replaces: a symbolic link is followed to its target (a relative target
// counts from the link's folder), so that the link stays a link and the real file gets the text.
std::filesystem::path save_target_of(const std::filesystem::path& path);

// Removes the temporary files of atomic writes in `folder` that a process left behind when it
// ended in the middle of a save: those whose process (the number in their name) no longer runs.
void remove_stale_temp_files(const std::filesystem::path& folder,
                             const std::function<bool(unsigned long)>& process_runs);

}  // namespace pemiko
