// Feeds arbitrary lines and widget values to the editor's line rewriting and checks that what it
// writes reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/line_language.h"
#include "core/line_rewrite.h"
#include "core/text_util.h"

namespace {

void require(bool fact) {
    if (!fact) std::abort();
}

// Accepts an optional leading minus followed by 1 to 15 digits. The cap keeps std::stoll below far
// inside the long long range.
bool is_whole_number(const std::string& s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i == s.size() || s.size() - i > 15) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Text safe to put into a variable name: the name box refuses nothing of this, and it cannot end
// the reference early.
bool plain_name(const std::string& s) { return s.find_first_of("~{}\n\r") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pemiko;
    // The input is a line and a widget value, separated by the first zero byte.
    const std::string input(reinterpret_cast<const char*>(data), size);
    // With no zero byte, cut is npos: the whole input is the line and the value is empty.
    const size_t cut = input.find('\0');
    const std::string line = input.substr(0, cut);
    const std::string value = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    // For every editor kind, looked up by name, a change must either leave the line as it is or
    // give a line read back as that kind. It must never both insert and remove a closing line.
    for (const auto& name :
         {"Mouse button", "Type", "Wait", "Special key", "Function key", "Media key", "Hotkey", "Mouse-move",
          "Double-click", "Triple-click", "Comment", "Assign", "Conditional", "Loop"}) {
        const EditorKind kind = editor_kind_from_name(name);
        const KindChange change = change_kind(line, kind);
        if (change.unchanged) {
            require(change.line == line);
            continue;
        }
        require(editor_kind_of(change.line) == kind);
        require(kind_before_change(change.line) == kind);
        require(!(change.insert_closing_line && change.remove_old_closing_line));
    }

    for (const Axis axis : {Axis::X, Axis::Y}) {
        // A value that is not a whole number is written as empty, which must read back as 0.
        const std::string out = with_coordinate(line, axis, is_whole_number(value) ? value : "");
        const Coords read = coords_of(out);
        const long long want = is_whole_number(value) ? std::stoll(value) : 0;
        require((axis == Axis::X ? read.x : read.y) == want);
        const LineEdit edit = coordinate_typed(line, axis, value, {-100000, 100000});
        // A rejected edit, one with an error, must leave the line untouched.
        require(edit.error.empty() || edit.line == line);
    }

    // Starting from a valid wait, a typed value either leaves the line alone or gives a Wait line
    // of at most kMaxWaitSeconds.
    const WaitEdit wait = wait_typed("Wait 1.0", value);
    require(wait.line == "Wait 1.0" ||
            (engine_kind_of(wait.line) == EngineKind::Wait && float_in(wait.line) <= kMaxWaitSeconds));
    (void)duration_in_words(float_in(value));

    (void)mouse_choice_picked(line, value);
    (void)key_picked(line, value);
    (void)key_action_picked(line, value);
    (void)hotkey_line(split(value, "+"));
    const EditorLine typed = editor_read(type_text_line(value));
    require(typed.kind == EditorKind::Type);
    // Typed text must read back unchanged, unless it contains "type:", "Type:", a carriage return
    // or "``nl``"; those values are left unchecked.
    if (!contains(value, "type:") && !contains(value, "Type:") && !contains(value, "\r") &&
        !contains(value, "``nl``"))
        require(typed.text == value);
    require(!contains(comment_line(value), "\n"));
    (void)assign_value_typed(line, value);

    // Conditional edits keep the parts they do not change.
    if (editor_kind_of(line) == EditorKind::Conditional && plain_name(value)) {
        const std::string renamed = conditional_name_typed(line, value);
        require(variable_names_in(renamed).front() == value);
        require(conditional_comparison_as_written(renamed) == conditional_comparison_as_written(line));
        require(conditional_operation_in(renamed, conditional_operations()) ==
                conditional_operation_in(line, conditional_operations()));
        for (const auto& op : conditional_operations()) {
            const std::string picked = conditional_operation_picked(line, op);
            require(conditional_operation_in(picked, conditional_operations()) == op);
            require(conditional_comparison_as_written(picked) == conditional_comparison_as_written(line));
        }
    }
    // A value free of "=" and of the reference delimiters becomes the name in an assignment whose
    // value is the line; the value part must survive the rename.
    if (!value.empty() && plain_name(value) && value.find('=') == std::string::npos) {
        const std::string assigned = assign_name_typed("Assign {{~a~}}=" + line, value);
        require(variable_names_in(assigned).front() == value);
        require(assignment_variable_value_in(assigned) == line);
    }
    return 0;
}
