#pragma once
// Reading a workflow file for the command line: its lines without the header line.

#include <string>
#include <vector>

namespace pemiko::cli {

struct WorkflowInput {
    std::vector<std::string> lines;
    long first_line_number = 1;  // file line of lines[0]; 2 when a header line was skipped
};

// Throws std::runtime_error with a one-line message for the user when the file cannot be read.
WorkflowInput read_workflow_input(const std::string& path);

}  // namespace pemiko::cli
