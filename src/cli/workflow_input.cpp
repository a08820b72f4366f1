#include "cli/workflow_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/line_language.h"
#include "core/text_util.h"

namespace pemiko::cli {

std::vector<std::string> split_file_lines(const std::string& content) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

WorkflowInput read_workflow_input(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("'" + path + "' is a folder; give the path of a workflow file (.txt).");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open '" + path + "': " + std::strerror(errno) +
                                 ". Check the path of the workflow file.");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read '" + path + "'. Check that the file is readable.");

    WorkflowInput input;
    input.lines = split_file_lines(content.str());
    // The header line "HardwareID: <n>" that every save writes is not a workflow line.
    if (!input.lines.empty() && contains(first_word(input.lines.front()), "hardware")) {
        input.lines.erase(input.lines.begin());
        input.first_line_number = 2;
    }
    return input;
}

}  // namespace pemiko::cli
