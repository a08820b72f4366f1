#pragma once

#include <atomic>
#include <filesystem>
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

}  // namespace pemiko
