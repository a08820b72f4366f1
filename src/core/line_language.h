#pragma once
// The workflow line language: the shared parsing functions, both line classifiers (the
// engine's and the editor's) and the list and table encodings. Every function here never
// fails: text that lacks what a function looks for gives its empty or zero result.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pemiko {

inline constexpr std::string_view kLineBreakMark = "``nl``";
inline constexpr std::string_view kListSeparator = "`'`";
inline constexpr std::string_view kTableRowSeparator = "`'''`";

// "Equals", "Not equal to", "Contains", "Is in", ">", "<", ">=", "<=" (order matters).
const std::vector<std::string>& conditional_operations();
// "Forever", "Multiple times", "For each element in list", "For each row in table".
const std::vector<std::string>& loop_behaviors();

struct Coords {
    long long x = 0;
    long long y = 0;
    bool operator==(const Coords&) const = default;
};

Coords coords_of(std::string_view line);
double float_in(std::string_view text);
std::vector<std::string> variable_names_in(std::string_view text);
// The first of variable_names_in(), "" when there is none.
std::string first_variable_name_in(std::string_view text);
// Whether the text holds both "{{~" and "~}}", in any order.
bool has_variable_markers(std::string_view text);
std::string assignment_variable_value_in(std::string_view line);
std::string conditional_operation_in(std::string_view line, const std::vector<std::string>& operations);
std::string conditional_comparison_in(std::string_view line);
// The comparison as the user wrote it: the text after the "~" that ends the operation up to the
// line's last "~", variable references and "~" kept. The editor shows and rewrites this form so
// that a reference inside a comparison survives editing; it equals conditional_comparison_in()
// for a comparison without "{{~", "~}}" or "~".
std::string conditional_comparison_as_written(std::string_view line);

struct LoopTableData {
    std::vector<std::string> rows;     // header row first, each row's cells still joined
    std::vector<std::string> columns;  // the header row's cells
};
LoopTableData loop_table_data_from(std::string_view line);

// The whole part of float_in(line), clamped to the long long range (the count of a
// Multiple-times loop).
long long loop_count_in(std::string_view line);

// Line breaks inside a stored value are written as kLineBreakMark. CR LF, CR and LF all count.
std::string with_line_break_marks(std::string_view text);
std::string with_line_breaks(std::string_view line);

// Index of the closing line of the block opened at `start`, `start` itself for a line that
// opens no block, -1 when the block is never closed.
long block_end_index(const std::vector<std::string>& lines, long start);

// The items in order, each only at its first occurrence; linear time, so a hostile list of a
// million entries costs no more than reading it.
template <typename T>
std::vector<T> eliminate_duplicates(const std::vector<T>& items, std::size_t at_most = SIZE_MAX) {
    std::vector<T> kept;
    kept.reserve(std::min(items.size(), at_most));
    std::unordered_set<T> seen;
    for (const auto& item : items) {
        if (kept.size() >= at_most) break;
        if (seen.insert(item).second) kept.push_back(item);
    }
    return kept;
}

// Trimmed, up to the first blank, lower-cased.
std::string first_word(std::string_view line);
// Field `index` (0 = the first word as written) of the line with its outer blanks trimmed, split
// at single blanks; "" past the last field.
std::string field_of(std::string_view line, size_t index);
bool is_comment_line(std::string_view line);
bool is_closing_line(std::string_view line);
// A non-comment line whose first word's first six characters hold "if" or "loop" and that
// contains "{".
bool is_block_header(std::string_view line);

// Loop lists and tables, both ways. A line without a "[" followed later by a "]" holds no data:
// empty results.
std::vector<std::string> loop_list_from(std::string_view line);  // between first "[" and last "]"
std::string encode_loop_list(const std::vector<std::string>& elements);
std::vector<std::vector<std::string>> decode_loop_table(std::string_view line);  // header first
std::string encode_loop_table(const std::vector<std::vector<std::string>>& rows);
// Replaces the part between the first "[" and the last "]" of a loop line; a line without
// brackets gets "[" + content + "] " in front of its last "{" (or " [" + content + "]" at its end).
std::string with_bracket_content(std::string_view line, std::string_view content);

// ----- The engine's reading of a line -----

// clang-format off
enum class EngineKind {
    Empty, Comment, Type, Wait, Hotkey, Key, MouseMove, DoubleClick, TripleClick,
    Assign, Conditional, Loop, MouseButton, None
};
// clang-format on
// "empty", "comment", "type", "wait", "hotkey", "key", "mouse-move", "double-click",
// "triple-click", "assign", "conditional", "loop", "mouse-button", "none".
std::string_view engine_kind_name(EngineKind kind);
EngineKind engine_kind_of(std::string_view line);

enum class EngineLoopBehavior { None, MultipleTimes, ForEachElement, ForEachRow };

// Parameters as the engine takes them (only the fields of the line's kind are filled).
struct EngineLine {
    EngineKind kind = EngineKind::None;
    std::string mouse_button;  // "left" / "right" / "middle"
    std::string action;        // mouse: "click"/"press"/"release"; key: "tap"/"press"/"release"; "" when none
    Coords point;
    std::string text;      // Type: the text to type before variable substitution
    double seconds = 0;    // Wait
    std::string key_name;  // Key
    std::vector<std::string> hotkey_names;
    std::string variable;  // Assign / Conditional: the first variable name
    EngineLoopBehavior loop = EngineLoopBehavior::None;
    long long count = 0;            // Multiple times
    std::vector<std::string> list;  // For each element in list
    LoopTableData table;            // For each row in table
};
EngineLine engine_read(std::string_view line);

// ----- The editor's reading of a line -----

// clang-format off
enum class EditorKind {
    Empty, Comment, Type, Wait, Hotkey, SpecialKey, FunctionKey, MediaKey, MouseMove,
    DoubleClick, TripleClick, Assign, Conditional, Loop, MouseButton, Closing, Unrecognised
};
// clang-format on
// The command-catalogue name ("Mouse button", ..., "Loop"); "" for Unrecognised, "empty",
// "closing".
std::string_view editor_kind_name(EditorKind kind);
// Inverse of editor_kind_name() for the catalogue names; Unrecognised for any other text.
EditorKind editor_kind_from_name(std::string_view name);
// SpecialKey, FunctionKey or MediaKey for a name of that key table (any letter case), else
// Unrecognised.
EditorKind key_kind_of(std::string_view key_name);
// The row the editor shows for the line, including the rows that reject their line (a key line
// without an action word, a mouse line without button or action, a loop line without a
// behaviour, an assignment or conditional without a readable variable). A line of blanks only is
// Empty.
EditorKind editor_kind_of(std::string_view line);

struct EditorLine {
    EditorKind kind = EditorKind::Unrecognised;
    std::string mouse_button;  // "Left" / "Right" / "Middle"
    // The combobox entry: mouse "Click" / "Press" / "Release", key "Tap" / "Press" / "Release".
    std::string action;
    Coords point;
    std::string text;  // Type / Comment: as the row shows it (line breaks restored)
    double seconds = 0;
    std::string wait_text;  // Wait: what the wait box shows (lower-cased line without "wait" and blanks)
    std::string key_name;   // as written in the line's second field
    std::string key_entry;  // the key table's entry for key_name ("Enter" for "enter")
    std::vector<std::string> hotkey_names;  // sentence case, blanks removed
    std::string variable;
    std::string value;              // Assign, line breaks restored
    std::string operation;          // Conditional, listed form
    std::string comparison;         // conditional_comparison_as_written(), line breaks restored
    std::string loop_behavior;      // entry of loop_behaviors(), "" when none
    long long count = 0;            // Multiple times
    std::vector<std::string> list;  // For each element in list
    LoopTableData table;            // For each row in table
    std::string unrecognised_text;  // "**Unknown command from line: \"<lower-cased line>\""
};
EditorLine editor_read(std::string_view line);

}  // namespace pemiko
