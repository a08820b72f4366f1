// Feeds arbitrary text to every parsing function and both line readers, and checks the facts
// that must hold for any line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/line_language.h"
#include "core/text_util.h"

namespace {

// Aborts on a false fact, which libFuzzer reports as a crash together with the input that caused
// it.
void require(bool fact) {
    if (!fact) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pemiko;
    const std::string line(reinterpret_cast<const char*>(data), size);

    (void)coords_of(line);
    require(std::isfinite(float_in(line)));
    (void)loop_count_in(line);
    // Every variable name found must appear in the line inside the {{~ and ~}} delimiters.
    for (const auto& name : variable_names_in(line)) require(contains(line, "{{~" + name + "~}}"));
    (void)assignment_variable_value_in(line);
    const std::string op = conditional_operation_in(line, conditional_operations());
    // The operation found is either empty or one of the known operations, tested against their
    // names joined by "|".
    require(op.empty() || contains(join(conditional_operations(), "|"), op));
    (void)conditional_comparison_in(line);
    (void)conditional_comparison_as_written(line);
    (void)loop_table_data_from(line);
    (void)decode_loop_table(line);
    (void)with_line_breaks(line);
    require(!contains(with_line_break_marks(line), "\n"));

    const auto list = loop_list_from(line);
    // Round trip: a list read from the line, encoded into the brackets of an empty loop header,
    // must read back the same. Lines with a backtick are skipped.
    if (!list.empty() && !contains(line, "`")) {
        require(loop_list_from(with_bracket_content("Loop for each element in list [] {",
                                                    encode_loop_list(list))) == list);
    }
    // Whatever the line holds, putting a`'`b into its brackets must read back as the two elements
    // "a" and "b".
    require(loop_list_from(with_bracket_content(line, "a`'`b")) == std::vector<std::string>({"a", "b"}));

    const EngineLine engine = engine_read(line);
    require(engine.kind == engine_kind_of(line));
    require(!engine_kind_name(engine.kind).empty());

    const EditorLine editor = editor_read(line);
    require(editor.kind == editor_kind_of(line));
    // The unrecognised text is filled exactly when the editor does not recognise the line.
    require((editor.kind == EditorKind::Unrecognised) == !editor.unrecognised_text.empty());
    if (editor.kind == EditorKind::Loop) require(!editor.loop_behavior.empty());

    // The input's line breaks split it into a workflow for the block walk.
    const std::vector<std::string> lines = split(line, "\n");
    // For each start, block_end_index gives -1 or an in-range index not before start. An end past
    // start must be a closing line. A line that is neither a header nor a closing line ends at
    // itself.
    for (long start = 0; start < static_cast<long>(lines.size()); ++start) {
        const long end = block_end_index(lines, start);
        require(end == -1 || (end >= start && end < static_cast<long>(lines.size())));
        if (end > start) require(is_closing_line(lines[static_cast<size_t>(end)]));
        if (!is_block_header(lines[static_cast<size_t>(start)]) &&
            !is_closing_line(lines[static_cast<size_t>(start)]))
            require(end == start);
    }
    return 0;
}
