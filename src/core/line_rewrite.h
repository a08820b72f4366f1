#pragma once
// How the editor rewrites a workflow line: the default line of each kind when a row changes
// kind, and the line rebuilt from a widget's new value. Pure text functions; the editor applies
// their results to its rows.

#include <string>
#include <string_view>
#include <vector>

#include "core/configuration_id.h"
#include "core/line_language.h"

namespace pemiko {

inline constexpr Coords kDefaultCoords{10, 10};
// The command that "+" appends.
inline constexpr std::string_view kAddedCommandLine = "Left-mouse click at (10, 10)";

// "(x, y)".
std::string point_text(Coords point);

// ----- Changing a row's kind -----

// The kind a row's line has when the user picks another kind: Unrecognised for a line the
// editor shows as unrecognised (so any pick rebuilds the row), Empty for an empty line,
// otherwise the first word (cut to 15 characters) decides, which keeps a value holding "double
// click" an Assign.
EditorKind kind_before_change(std::string_view line);

struct KindChange {
    bool unchanged = false;  // the row already has the picked kind: nothing to do
    std::string line;        // the row's new line
    // Whether the row's block closing line must be added after the row (the row becomes a block
    // header) or the old block's closing line removed (it stops being one). A change between two
    // block kinds keeps the old closing line and body.
    bool insert_closing_line = false;
    bool remove_old_closing_line = false;
};
// `new_kind` is a catalogue kind (editor_kind_from_name). The point of a Mouse button, Mouse-move,
// Double-click or Triple-click line survives a change between those kinds; otherwise (10, 10).
KindChange change_kind(std::string_view old_line, EditorKind new_kind);

// The line written when a loop row switches to `behavior` (an entry of loop_behaviors()); empty
// for any other text.
std::string loop_line_for_behavior(std::string_view behavior);

// ----- Rewriting a line from a widget -----

// A mouse button ("Left", "Right", "Middle") or action ("Click", "Press", "Release") picked: every other
// word of its group is replaced, then the line is put in sentence case. Other choices change
// nothing.
std::string mouse_choice_picked(std::string_view line, std::string_view choice);

enum class Axis { X, Y };

// The line with one coordinate set to `value` as typed ("" writes "0"). A line whose "(" is
// followed by its first "," and then a ")" keeps everything but that coordinate; a line without
// such a pair gets a well-formed pair in place of whatever follows its first "(" or ",", the other
// coordinate being the one coords_of() reads now. coords_of() of the result gives the typed value.
std::string with_coordinate(std::string_view line, Axis axis, std::string_view value);


struct LineEdit {
    std::string line;   // the new line; the old one when `error` is set
    std::string error;  // "" or the message for the row's error label
};
// A coordinate box typed: "Invalid integer." or "The X range is {min} to {max} px." ("Y" for
// y), else the line with the new coordinate.
LineEdit coordinate_typed(std::string_view line, Axis axis, std::string_view box_text, CoordinateRange range);

// What a coordinate box shows once it loses the focus: the whole part of its first number, a minus
// sign right before it kept; "0" for a box without a number.
std::string coordinate_box_text_on_leave(std::string_view box_text);

struct WaitEdit {
    std::string line;
    std::string error;          // "Invalid number." or "The max wait time is one week."
    std::string duration;       // for waits above a minute: "1 min, 30 secs"
    bool limit_length = false;  // the box must not take more characters until one is deleted
};
inline constexpr double kMaxWaitSeconds = 604800;  // one week
WaitEdit wait_typed(std::string_view line, std::string_view box_text);
// "1 hr, 1 min, 1 sec"; the fraction of a second is dropped; "" below one second.
std::string duration_in_words(double seconds);

std::string type_text_line(std::string_view text);  // "Type:" + text, line breaks stored
std::string comment_line(std::string_view text);    // "#" + text, line breaks stored

// The old key (the line's second field) or old action (third field) replaced everywhere in the
// line by the picked one.
std::string key_picked(std::string_view line, std::string_view key);
std::string key_action_picked(std::string_view line, std::string_view action);

// "Hotkey " + the picked names, repeats and empty names dropped, joined by " + ".
std::string hotkey_line(const std::vector<std::string>& picked);

// An empty name changes nothing.
std::string assign_name_typed(std::string_view line, std::string_view name);
std::string assign_value_typed(std::string_view line, std::string_view value);

// The parts not being changed are read back from the line (the comparison as written, the
// operation in its listed form). An empty name changes nothing.
std::string conditional_name_typed(std::string_view line, std::string_view name);
std::string conditional_operation_picked(std::string_view line, std::string_view operation);
std::string conditional_comparison_typed(std::string_view line, std::string_view comparison);

std::string multiple_times_count_typed(std::string_view count);

}  // namespace pemiko
