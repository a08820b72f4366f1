#include "cli/workflow_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"

namespace pemiko::cli {

WorkflowInput read_workflow_input(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path_from_utf8(path), ec))
        throw std::runtime_error("'" + path + "' is a folder; give the path of a workflow file (.txt).");
    // Not read_workflow_file(): that creates a missing file, and a run of a mistyped path must not.
    const auto bytes = read_file_bytes(path_from_utf8(path));
    if (!bytes)
        throw std::runtime_error("cannot open '" + path + "': " + std::strerror(ENOENT) +
                                 ". Check the path of the workflow file.");
    WorkflowContent content_lines = split_header(split_lines(*bytes));
    WorkflowInput input;
    input.lines = std::move(content_lines.lines);
    input.first_line_number = content_lines.had_header ? 2 : 1;
    return input;
}

}  // namespace pemiko::cli
