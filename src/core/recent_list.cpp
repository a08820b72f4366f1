/*
 * Reads, writes and changes the recent-workflows list. Each change builds a new list and passes it
 * through eliminate_duplicates. The file is read and written in the system code page, with CR LF
 * line ends.
 */
#include "core/recent_list.h"

#include <algorithm>

#include "core/atomic_file.h"
#include "core/line_language.h"
#include "core/text_encoding.h"
#include "core/workflow_file.h"

namespace pemiko {

namespace fs = std::filesystem;

fs::path recent_list_path(const std::string& data_directory) {
    return fs::path(data_directory + std::string(kRecentListFileName));
}

std::vector<std::string> read_recent_list(const fs::path& file) {
    // When read_file_bytes gives nothing, an empty file is written in its place and the list
    // starts empty.
    if (auto bytes = read_file_bytes(file)) return eliminate_duplicates(split_lines(to_utf8_from_system(*bytes)));
    write_file_atomically(file, "");
    return {};
}

void write_recent_list(const fs::path& file, const std::vector<std::string>& list) {
    const auto unique = eliminate_duplicates(list);
    std::string text;
    // Only the first kRecentListFileLimit unique entries reach the file; e.g. 25 unique paths
    // write 20 lines.
    for (size_t i = 0; i < unique.size() && i < kRecentListFileLimit; ++i) {
        text += unique[i];
        text += "\r\n";
    }
    write_file_atomically(file, from_utf8_to_system(text));
}

std::vector<std::string> with_path_at_front(const std::vector<std::string>& list, std::string_view path) {
    std::vector<std::string> changed;
    changed.reserve(list.size() + 1);
    // The path goes first so that eliminate_duplicates, which keeps the first copy, drops its
    // older entry.
    changed.emplace_back(path);
    changed.insert(changed.end(), list.begin(), list.end());
    return eliminate_duplicates(changed);
}

std::vector<std::string> without_path(const std::vector<std::string>& list, std::string_view path) {
    auto changed = eliminate_duplicates(list);
    std::erase(changed, std::string(path));
    return changed;
}

std::vector<std::string> with_path_renamed(const std::vector<std::string>& list, std::string_view old_path,
                                           std::string_view new_path) {
    return with_path_at_front(without_path(list, old_path), new_path);
}

}  // namespace pemiko
