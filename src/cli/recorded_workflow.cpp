#include "cli/recorded_workflow.h"

#include "core/atomic_file.h"
#include "core/workflow_file.h"

namespace pemiko::cli {

void save_recording(const std::filesystem::path& path, long long configuration_id,
                    const std::vector<std::string>& lines, bool append) {
    std::vector<std::string> all;
    if (append) {
        if (const auto existing = read_file_bytes(path)) all = split_header(split_lines(*existing)).lines;
    }
    all.insert(all.end(), lines.begin(), lines.end());
    write_workflow_file(path, configuration_id, all);
}

}  // namespace pemiko::cli
