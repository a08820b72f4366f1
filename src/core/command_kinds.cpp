/*
 * Holds the editor's table of command kinds, finds an entry by kind, and tells a line's kind from
 * its first word through an ordered chain of substring tests. The table is a function-local
 * static, built on the first call and kept for the rest of the program, so pointers returned by
 * command_kind_info stay valid.
 */
#include "core/command_kinds.h"

#include "core/text_util.h"

namespace pemiko {

const std::array<CommandKindInfo, 14>& command_kinds() {
    using enum EditorKind;
    using enum LineEnd;
    using enum RowLineForm;
    // clang-format off
    static const std::array<CommandKindInfo, 14> kinds = {{
        {MouseButton, "Mouse button", "Left-mouse click at ",        Point,   false, true,  LowerCase},
        {Type,        "Type",         "Type:",                       Nothing, false, false, AsWritten},
        {Wait,        "Wait",         "Wait",                        Nothing, false, false, LowerCase},
        {SpecialKey,  "Special key",  "Key Backspace Tap",           Nothing, false, false, LowerCase},
        {FunctionKey, "Function key", "Key F1 Tap",                  Nothing, false, false, LowerCase},
        {MediaKey,    "Media key",    "Key PlayPause Tap",           Nothing, false, false, LowerCase},
        {Hotkey,      "Hotkey",       "Hotkey",                      Nothing, false, false, LowerCase},
        {MouseMove,   "Mouse-move",   "Mouse-move to ",              Point,   false, true,  LowerCase},
        {DoubleClick, "Double-click", "Double-click at ",            Point,   false, true,  LowerCase},
        {TripleClick, "Triple-click", "Triple-click at ",            Point,   false, true,  LowerCase},
        {Comment,     "Comment",      "#",                           OldLine, false, false, AsWritten},
        {Assign,      "Assign",       "Assign {{~Var~}}=value",      Nothing, false, false, AsWritten},
        {Conditional, "Conditional",  "If {{~Var~}} equals ~value~ {", Nothing, true, false, AsWritten},
        {Loop,        "Loop",         "Loop multiple times 1 {",     Nothing, true,  false, AsWritten},
    }};
    // clang-format on
    return kinds;
}

const CommandKindInfo* command_kind_info(EditorKind kind) {
    // A linear scan of the table. Kinds the table lacks, such as Empty, Closing and Unrecognised,
    // give nullptr.
    for (const auto& info : command_kinds())
        if (info.kind == kind) return &info;
    return nullptr;
}

EditorKind kind_by_first_word(std::string_view line, std::string_view lower, FirstWordReading reading) {
    if (is_blank(line)) return EditorKind::Empty;
    if (is_closing_line(line)) return EditorKind::Closing;
    if (is_comment_line(line)) return EditorKind::Comment;
    const std::string whole_word = first_word(line);
    const std::string_view word = first_characters(whole_word, reading.word_characters);
    const std::string_view click_text = reading.clicks_in_whole_line ? lower : word;
    const bool markers = has_variable_markers(lower);
    // The order of these tests decides overlaps. "hotkey" contains "key", so Hotkey is tested
    // before the key kinds, and a word holding "type:" or "wait" wins over every later kind.
    // Example: the first word "hotkey" stops at Hotkey and never reaches key_kind_of.
    if (contains(word, "type:")) return EditorKind::Type;
    if (contains(word, "wait")) return EditorKind::Wait;
    if (contains(word, "hotkey")) return EditorKind::Hotkey;
    // The key kinds are told apart by the second field of the lower-cased line, not by the word.
    if (contains(word, "key")) return key_kind_of(field_of(lower, 1));
    if (contains(word, "mouse") && contains(word, "move")) return EditorKind::MouseMove;
    if (contains(click_text, "double") && contains(click_text, "click")) return EditorKind::DoubleClick;
    if (contains(click_text, "triple") && contains(click_text, "click")) return EditorKind::TripleClick;
    // Assign and Conditional also need variable markers somewhere in the line; without them, a
    // word that merely contains "assign" or "if" falls through.
    if (contains(word, "assign") && markers) return EditorKind::Assign;
    if (contains(word, "if") && markers) return EditorKind::Conditional;
    if (contains(word, "loop") && contains(lower, "{")) return EditorKind::Loop;
    // Tested last, and against the unclipped first word rather than the shortened one.
    if (contains(whole_word, "-mouse")) return EditorKind::MouseButton;
    return EditorKind::Unrecognised;
}

}  // namespace pemiko
