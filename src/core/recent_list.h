#pragma once
// The list of recently used workflows: full paths, most recent first, no path twice (paths are
// compared as exact texts). Its file holds one path per line, written with CR LF.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

inline constexpr std::string_view kRecentListFileName = "recent_workflows.txt";
// Only the file is limited; the list in memory keeps every entry.
inline constexpr std::size_t kRecentListFileLimit = 20;

// "<data folder>recent_workflows.txt"; the data folder ends with a slash.
std::filesystem::path recent_list_path(const std::string& data_directory);

// Each line without its line end, duplicates removed (first kept) in linear time. A missing
// file is created empty. Throws FileError.
std::vector<std::string> read_recent_list(const std::filesystem::path& file);

// Removes duplicates and replaces the file's content by the first 20 entries, atomically.
// Throws FileError.
void write_recent_list(const std::filesystem::path& file, const std::vector<std::string>& list);

// The changes of the list. Each result is free of duplicates.
// An opened workflow goes to the front; its older entry drops out.
std::vector<std::string> with_path_at_front(const std::vector<std::string>& list, std::string_view path);
// A workflow found missing, or deleted, leaves the list.
std::vector<std::string> without_path(const std::vector<std::string>& list, std::string_view path);
// A rename on save: the old path leaves, the new one goes to the front.
std::vector<std::string> with_path_renamed(const std::vector<std::string>& list, std::string_view old_path,
                                           std::string_view new_path);

}  // namespace pemiko
