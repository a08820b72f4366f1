#pragma once
// The command kinds the editor offers, one row each: the name its command box lists, the line a
// row gets when the user picks the kind, whether that line opens a block, and whether the kind's
// row reads the line as written or lower-cased. Readers, rewrites and row builders look kinds up
// here instead of spelling them out.

#include <array>
#include <string>
#include <string_view>

#include "core/line_language.h"

namespace pemiko {

// What follows CommandKindInfo::line_start in the line written for a newly picked kind.
enum class LineEnd {
    Nothing,
    Point,    // the old row's point when it had one, else (10, 10)
    OldLine,  // the old line as it was (a command turned into a comment)
};

// Whether a row builder takes its line as written or lower-cased.
enum class RowLineForm { AsWritten, LowerCase };

struct CommandKindInfo {
    EditorKind kind;
    std::string_view name;
    std::string_view line_start;
    LineEnd line_end;
    bool opens_block;
    bool has_point;  // the line holds "(x, y)"
    RowLineForm row_line_form;
};

// In the order of the command box.
const std::array<CommandKindInfo, 14>& command_kinds();
// Nullptr for Empty, Closing and Unrecognised.
const CommandKindInfo* command_kind_info(EditorKind kind);

// The first-word test that tells the kind of a command line (the key kinds by the line's second
// field). The row shown reads the word's first ten characters and looks for the click words in the
// whole line; a change of kind reads fifteen and the word only, so that a value holding "double
// click" keeps an Assign an Assign.
struct FirstWordReading {
    size_t word_characters;
    bool clicks_in_whole_line;
};
inline constexpr FirstWordReading kShownRowReading{10, true};
inline constexpr FirstWordReading kKindChangeReading{15, false};
// `lower` is `line` lower-cased. Empty, Closing and Comment come first; Unrecognised when no kind
// fits. The row builders' own checks (editor_kind_of) are not made.
EditorKind kind_by_first_word(std::string_view line, std::string_view lower, FirstWordReading reading);

}  // namespace pemiko
