// The two readers of a workflow line: the engine's tests and parameters, and the editor's.
#include <array>

#include "core/command_kinds.h"
#include "core/line_language.h"
#include "core/software_info.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

// Checks whether `s` begins with `prefix`; a prefix longer than `s` compares the whole of `s`
// against it, so the result is false.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The first of `words` that occurs in `text`, or npos.
template <size_t N>
size_t first_occurring(std::string_view text, const std::array<std::string_view, N>& words) {
    // Tries the words in array order, not in the order they appear in the text, and returns N when
    // none occurs. For example, "left-mouse release click" gives index 0 ("click") because "click"
    // is tested first.
    for (size_t i = 0; i < N; ++i)
        if (contains(text, words[i])) return i;
    return N;
}

// The position of each word is the index that first_occurring() returns and that the readers map
// back to a word, so these arrays must keep their order.
constexpr std::array<std::string_view, 3> kMouseActionWords = {"click", "press", "release"};
constexpr std::array<std::string_view, 3> kKeyActionWords = {"tap", "press", "release"};

// Drops the six ASCII whitespace characters wherever they appear, not only at the ends; "1.5 s"
// becomes "1.5s".
std::string without_blanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') out += c;
    return out;
}

// A value-initialised KeyLookup, Unrecognised with an empty entry, is the result for a name found
// in no key table.
struct KeyLookup {
    EditorKind kind = EditorKind::Unrecognised;
    std::string entry;
};

// Compares case-insensitively by lower-casing both sides, and scans the special, function and
// media tables in that order. A name that appears in two tables therefore takes the kind of the
// earlier table.
KeyLookup look_up_key(std::string_view name) {
    struct Entry {
        std::string lower;
        KeyLookup found;
    };
    // Lower-cased once: lines are read far more often than the tables change (never).
    static const std::vector<Entry> entries = [] {
        // The tables are read on the first call only, so later changes to SoftwareInfo's key lists
        // are never seen here.
        const SoftwareInfo& info = SoftwareInfo::instance();
        std::vector<Entry> all;
        const std::pair<const std::vector<std::string>*, EditorKind> tables[] = {
            {&info.special_keys, EditorKind::SpecialKey},
            {&info.function_keys, EditorKind::FunctionKey},
            {&info.media_keys, EditorKind::MediaKey},
        };
        // Each entry keeps its original spelling in `found.entry` for display, and its lower-cased
        // form for matching.
        for (const auto& [table, kind] : tables)
            for (const auto& entry : *table) all.push_back({to_lower(entry), {kind, entry}});
        return all;
    }();
    const std::string lower = to_lower(name);
    for (const auto& entry : entries)
        if (entry.lower == lower) return entry.found;
    return {};
}

}  // namespace

// Only the kind is kept; editor_read() calls look_up_key() again when it also needs the table's
// spelling.
EditorKind key_kind_of(std::string_view key_name) { return look_up_key(key_name).kind; }

namespace {

// `lower` must already be lower-cased. The result is the index in loop_behaviors() of the first
// behaviour whose lower-cased name occurs anywhere in the line, or -1. With the listed order, 1 is
// Multiple times, 2 is the list and 3 is the table.
int editor_loop_behavior_index(std::string_view lower) {
    static const std::vector<std::string> lowered = [] {
        std::vector<std::string> out;
        for (const auto& b : loop_behaviors()) out.push_back(to_lower(b));
        return out;
    }();
    for (size_t i = 0; i < lowered.size(); ++i)
        if (contains(lower, lowered[i])) return static_cast<int>(i);
    return -1;
}

// Whether the kind's row builder accepts the line.
bool editor_accepts(EditorKind kind, std::string_view line, std::string_view lower) {
    // Rejecting a line here turns it into Unrecognised, which lets editor_read() index the action
    // tables and loop_behaviors() without checking again.
    switch (kind) {
        case EditorKind::SpecialKey:
        case EditorKind::FunctionKey:
        case EditorKind::MediaKey:
            return first_occurring(lower, kKeyActionWords) < kKeyActionWords.size();
        case EditorKind::MouseButton:
            // The side words are plain substrings, so "left" anywhere in the line counts, not only
            // as part of "left-mouse".
            return (contains(lower, "left") || contains(lower, "right") || contains(lower, "middle")) &&
                   first_occurring(lower, kMouseActionWords) < kMouseActionWords.size();
        case EditorKind::Assign:
        case EditorKind::Conditional:
            // Uses the original `line` rather than `lower`, so variable names keep their letter
            // case.
            return !variable_names_in(line).empty();
        case EditorKind::Loop:
            return editor_loop_behavior_index(lower) >= 0;
        default:
            return true;
    }
}

// Fills only the outputs whose flag is set; the others keep whatever the caller's struct already
// held.
void read_loop_data(std::string_view line, bool multiple, bool list, bool table, long long& count,
                    std::vector<std::string>& elements, LoopTableData& data) {
    if (multiple) count = loop_count_in(line);
    if (list) elements = loop_list_from(line);
    if (table) data = loop_table_data_from(line);
}

}  // namespace

// ----- The engine -----

std::string_view engine_kind_name(EngineKind kind) {
    static constexpr std::array<std::string_view, 14> names = {
        "empty",        "comment",      "type",   "wait",        "hotkey", "key",          "mouse-move",
        "double-click", "triple-click", "assign", "conditional", "loop",   "mouse-button", "none"};
    // Ties the array length to the enum, so adding a kind without adding a name fails to compile.
    static_assert(names.size() == static_cast<size_t>(EngineKind::None) + 1, "one name per kind, in order");
    const auto index = static_cast<size_t>(kind);
    // A value cast from outside the enum range falls back to "none" instead of indexing past the
    // end.
    return index < names.size() ? names[index] : "none";
}

// Order decides ties. Prefix tests on the lower-cased first word come first, so "keyboard" is read
// as Key. A first word of "if" with a "{" but no variable reference is not a Conditional; it falls
// through the later tests to None unless it also contains "loop" or a mouse word.
EngineKind engine_kind_of(std::string_view line) {
    if (is_blank(line)) return EngineKind::Empty;
    if (is_comment_line(line)) return EngineKind::Comment;
    const std::string word = first_word(line);
    if (starts_with(word, "type")) return EngineKind::Type;
    if (starts_with(word, "wait")) return EngineKind::Wait;
    if (starts_with(word, "hotkey")) return EngineKind::Hotkey;
    if (starts_with(word, "key")) return EngineKind::Key;
    if (contains(word, "mouse-move")) return EngineKind::MouseMove;
    if (contains(word, "double-click")) return EngineKind::DoubleClick;
    if (contains(word, "triple-click")) return EngineKind::TripleClick;
    // Lower-cased only after the cheap first-word tests have failed.
    const std::string lower = to_lower(line);
    if (contains(word, "assign") && has_variable_markers(lower)) return EngineKind::Assign;
    if (contains(word, "if") && contains(lower, "{") && !variable_names_in(line).empty())
        return EngineKind::Conditional;
    if (contains(word, "loop") && contains(lower, "{")) return EngineKind::Loop;
    if (contains(word, "left-mouse") || contains(word, "right-mouse") || contains(word, "middle-mouse"))
        return EngineKind::MouseButton;
    return EngineKind::None;
}

EngineLine engine_read(std::string_view line) {
    EngineLine r;
    r.kind = engine_kind_of(line);
    const std::string lower = to_lower(line);
    switch (r.kind) {
        // "right-mouse" is tested before "left-mouse", so a line naming both reads as right. A
        // line with neither, such as one with "middle-mouse", gets "middle". `action` stays ""
        // when no action word occurs.
        case EngineKind::MouseButton: {
            // Left and right keep their old reading; the middle button is the one named alone.
            r.mouse_button = contains(lower, "right-mouse")  ? "right"
                             : contains(lower, "left-mouse") ? "left"
                                                             : "middle";
            const size_t a = first_occurring(lower, kMouseActionWords);
            if (a < kMouseActionWords.size()) r.action = kMouseActionWords[a];
            r.point = coords_of(line);
            break;
        }
        case EngineKind::MouseMove:
        case EngineKind::DoubleClick:
        case EngineKind::TripleClick:
            r.point = coords_of(line);
            break;
        case EngineKind::Type:
            // Restores the line breaks, turns U+2019 into an ASCII apostrophe, then removes every
            // "type:" in any letter case. For example, "Type: hi" becomes " hi", with its leading
            // blank kept.
            r.text =
                replace_all_ignoring_case(replace_all(with_line_breaks(line), "\u2019", "'"), "type:", "");
            break;
        case EngineKind::Wait:
            r.seconds = float_in(line);
            break;
        case EngineKind::Key: {
            // Removes every "key", then the action word, then all blanks. For example, "key press
            // enter" becomes "  press enter", then "   enter", then "enter".
            const size_t a = first_occurring(lower, kKeyActionWords);
            std::string name = replace_all(lower, "key", "");
            if (a < kKeyActionWords.size()) {
                r.action = kKeyActionWords[a];
                name = replace_all(name, r.action, "");
            }
            r.key_name = without_blanks(name);
            break;
        }
        case EngineKind::Hotkey:
            // "hotkey ctrl + c" becomes "ctrl+c" and then the pieces "ctrl" and "c", which stay
            // lower-cased.
            r.hotkey_names = split(without_blanks(replace_all(lower, "hotkey", "")), "+");
            break;
        case EngineKind::Assign:
        case EngineKind::Conditional:
            r.variable = first_variable_name_in(line);
            break;
        case EngineKind::Loop: {
            // Only the first 40 characters are searched, and "multiple" wins over the other
            // behaviours. A line with none of them keeps None, and read_loop_data() then fills
            // nothing.
            const std::string_view head = first_characters(lower, 40);
            if (contains(head, "multiple"))
                r.loop = EngineLoopBehavior::MultipleTimes;
            else if (contains(head, "for each element in list"))
                r.loop = EngineLoopBehavior::ForEachElement;
            else if (contains(head, "for each row in table"))
                r.loop = EngineLoopBehavior::ForEachRow;
            read_loop_data(line, r.loop == EngineLoopBehavior::MultipleTimes,
                           r.loop == EngineLoopBehavior::ForEachElement,
                           r.loop == EngineLoopBehavior::ForEachRow, r.count, r.list, r.table);
            break;
        }
        default:
            break;
    }
    return r;
}

// ----- The editor -----

std::string_view editor_kind_name(EditorKind kind) {
    // Catalogue kinds take their catalogue name; Empty and Closing have fixed names here.
    if (const CommandKindInfo* info = command_kind_info(kind)) return info->name;
    if (kind == EditorKind::Empty) return "empty";
    if (kind == EditorKind::Closing) return "closing";
    return "";
}

EditorKind editor_kind_from_name(std::string_view name) {
    // Linear, exact and case-sensitive: "mouse button" does not match "Mouse button".
    for (const auto& info : command_kinds())
        if (info.name == name) return info.kind;
    return EditorKind::Unrecognised;
}

namespace {

EditorKind editor_kind_of(std::string_view line, std::string_view lower) {
    // Whatever kind the first word gives is downgraded to Unrecognised when editor_accepts()
    // rejects the line.
    const EditorKind kind = kind_by_first_word(line, lower, kShownRowReading);
    return editor_accepts(kind, line, lower) ? kind : EditorKind::Unrecognised;
}

}  // namespace

// Lower-cases once and shares the result with the acceptance tests.
EditorKind editor_kind_of(std::string_view line) { return editor_kind_of(line, to_lower(line)); }

EditorLine editor_read(std::string_view line) {
    EditorLine r;
    const std::string lower = to_lower(line);
    r.kind = editor_kind_of(line, lower);
    switch (r.kind) {
        case EditorKind::MouseButton: {
            // Unlike the engine, this checks "left" before "right" and looks at plain words, so a
            // line with both reads as Left. The action index is in range because editor_accepts()
            // already required an action word.
            r.mouse_button = contains(lower, "left") ? "Left" : contains(lower, "right") ? "Right" : "Middle";
            r.action = capitalise(kMouseActionWords[first_occurring(lower, kMouseActionWords)]);
            r.point = coords_of(line);
            break;
        }
        case EditorKind::MouseMove:
        case EditorKind::DoubleClick:
        case EditorKind::TripleClick:
            r.point = coords_of(line);
            break;
        case EditorKind::Type:
            // Removes only the exact spellings "type:" and "Type:", so "TYPE:" stays in the text,
            // unlike in the engine's reading.
            r.text = with_line_breaks(replace_all(replace_all(line, "type:", ""), "Type:", ""));
            break;
        case EditorKind::Comment:
            // Removes every "#" in the line, not just the leading one, before trimming.
            r.text = with_line_breaks(trim(replace_all(line, "#", "")));
            break;
        case EditorKind::Wait:
            r.seconds = float_in(line);
            // For example, "Wait 1.5 s" becomes "wait 1.5 s", then " 1.5 s", then "1.5s".
            r.wait_text = without_blanks(replace_all(lower, "wait", ""));
            break;
        case EditorKind::SpecialKey:
        case EditorKind::FunctionKey:
        case EditorKind::MediaKey:
            r.key_name = field_of(line, 1);
            // `key_entry` is "" when the second field matches no table name, for instance when the
            // key name is not in that field.
            r.key_entry = look_up_key(r.key_name).entry;
            r.action = capitalise(kKeyActionWords[first_occurring(lower, kKeyActionWords)]);
            break;
        case EditorKind::Hotkey:
            // Splits on " + " with its blanks, so "ctrl+c" written without blanks stays a single
            // name.
            for (const auto& piece : split(replace_all(lower, "hotkey", ""), " + "))
                r.hotkey_names.push_back(without_blanks(capitalise(piece)));
            break;
        case EditorKind::Assign:
            r.variable = first_variable_name_in(line);
            // Line breaks are restored after extraction, so markers inside the value do not
            // disturb its parsing.
            r.value = with_line_breaks(assignment_variable_value_in(line));
            break;
        case EditorKind::Conditional:
            r.variable = first_variable_name_in(line);
            r.operation = conditional_operation_in(line, conditional_operations());
            r.comparison = with_line_breaks(conditional_comparison_as_written(line));
            break;
        case EditorKind::Loop: {
            // `b` is at least 0 because editor_accepts() required a behaviour. Forever, at index
            // 0, reads no data.
            const int b = editor_loop_behavior_index(lower);
            r.loop_behavior = loop_behaviors()[static_cast<size_t>(b)];
            read_loop_data(line, b == 1, b == 2, b == 3, r.count, r.list, r.table);
            break;
        }
        case EditorKind::Unrecognised:
            // The quoted text is the lower-cased line, not the line as written.
            r.unrecognised_text = "**Unknown command from line: \"" + lower + "\"";
            break;
        default:
            break;
    }
    return r;
}

}  // namespace pemiko
