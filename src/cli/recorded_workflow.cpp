#include "cli/recorded_workflow.h"

#include "core/atomic_file.h"
#include "core/recording_merge.h"
#include "core/workflow_file.h"

namespace pemiko::cli {

void save_recording(const std::filesystem::path& path, long long configuration_id,
                    const std::vector<std::string>& lines, bool append) {
    std::vector<std::string> existing;
    if (append) {
        if (const auto bytes = read_file_bytes(path)) existing = split_header(split_lines(*bytes)).lines;
    }
    write_workflow_file(path, configuration_id,
                        lines_with_recording(std::move(existing), lines,
                                             append ? RecordMethod::Append : RecordMethod::Overwrite));
}

}  // namespace pemiko::cli
