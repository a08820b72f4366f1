#pragma once
// Where a new recording goes in a workflow: after its lines, or in their place.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

enum class RecordMethod { Append, Overwrite };

// The method as the settings file and the record window name it: "Append" or "Overwrite"; any
// other name appends, which loses nothing.
RecordMethod record_method_named(std::string_view name);

// The workflow lines once `recorded` is added to `existing` by `method`.
std::vector<std::string> lines_with_recording(std::vector<std::string> existing,
                                              const std::vector<std::string>& recorded, RecordMethod method);

}  // namespace pemiko
