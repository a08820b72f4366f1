/*
 * Chooses how a recording joins a workflow's lines and builds the result.
 */
#include "core/recording_merge.h"

namespace pemiko {

RecordMethod record_method_named(std::string_view name) {
    return name == "Overwrite" ? RecordMethod::Overwrite : RecordMethod::Append;
}

std::vector<std::string> lines_with_recording(std::vector<std::string> existing,
                                              const std::vector<std::string>& recorded, RecordMethod method) {
    // Overwrite drops the old lines; both methods then append the recording.
    if (method == RecordMethod::Overwrite) existing.clear();
    existing.insert(existing.end(), recorded.begin(), recorded.end());
    return existing;
}

}  // namespace pemiko
