#pragma once
// Writing a recorded workflow file until the workflow-file module lands.
// TODO(record): replace with core/workflow_file.h and core/configuration_id.h.

#include <string>
#include <vector>

#include "platform/api/system_info.h"

namespace pemiko::cli {

long configuration_id(SystemInfo& system);

// Writes "HardwareID: <id>" and the lines with CR LF ends through a temporary sibling file and a
// rename, so the target is never left half-written. With `append`, the file's own lines (its
// header dropped) come first. Throws std::runtime_error with the reason on failure.
void write_workflow_file(const std::string& path, long config_id, const std::vector<std::string>& lines,
                         bool append);

// Every line of a text, its line end (CR LF, LF or CR) removed.
std::vector<std::string> text_lines(const std::string& text);

}  // namespace pemiko::cli
