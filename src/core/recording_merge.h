#pragma once
// Where a new recording goes in a workflow: after its lines, or in their place.

#include <string>
#include <vector>

namespace pemiko {

enum class RecordMethod { Append, Overwrite };

// The workflow lines once `recorded` is added to `existing` by `method`.
std::vector<std::string> lines_with_recording(std::vector<std::string> existing,
                                              const std::vector<std::string>& recorded, RecordMethod method);

}  // namespace pemiko
