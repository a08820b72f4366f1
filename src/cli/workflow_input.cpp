#include "cli/workflow_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/utf8_path.h"
#include "core/workflow_file.h"

namespace pemiko::cli {

WorkflowInput read_workflow_input(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path_from_utf8(path), ec))
        throw std::runtime_error("'" + path + "' is a folder; give the path of a workflow file (.txt).");
    std::ifstream in(path_from_utf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open '" + path + "': " + std::strerror(errno) +
                                 ". Check the path of the workflow file.");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read '" + path + "'. Check that the file is readable.");

    // Not read_workflow_file(): that creates a missing file, and a run of a mistyped path must not.
    WorkflowContent content_lines = split_header(split_lines(content.str()));
    WorkflowInput input;
    input.lines = std::move(content_lines.lines);
    input.first_line_number = content_lines.had_header ? 2 : 1;
    return input;
}

}  // namespace pemiko::cli
