// Any bytes as a workflow file: reading never fails, no line keeps a line end, and writing the
// lines back and reading them again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/workflow_file.h"

using namespace pemiko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = split_lines(bytes);

    std::string kept;
    for (const auto& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        kept += line;
    }
    std::string without_line_ends;
    for (const char c : bytes)
        if (c != '\r' && c != '\n') without_line_ends += c;
    if (kept != without_line_ends) std::abort();

    const auto content = split_header(lines);
    const std::string saved = workflow_file_text(17757, content.lines);
    const auto reread = split_header(split_lines(saved));
    if (!reread.had_header || reread.hardware_id != 17757 || reread.lines != content.lines) std::abort();
    if (workflow_file_text(17757, reread.lines) != saved) std::abort();

    (void)workflow_name_of_path(bytes);
    (void)workflow_name_problem(bytes);
    return 0;
}
