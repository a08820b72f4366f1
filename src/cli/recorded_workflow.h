#pragma once
// Saving a recording as a workflow file.

#include <filesystem>
#include <string>
#include <vector>

namespace pemiko::cli {

// Writes the header and `lines` atomically; with `append`, the file's own workflow lines (its
// header dropped) come first. A missing file is created. Throws FileError.
void save_recording(const std::filesystem::path& path, long long configuration_id,
                    const std::vector<std::string>& lines, bool append);

}  // namespace pemiko::cli
