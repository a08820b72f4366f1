#pragma once
// Every change made in a row is written back into the row's line at once.

#include <functional>
#include <string>

class wxBoxSizer;
class wxWindow;

namespace pemiko {

class EditFrame;

// The user picked `kind` in the row's command combobox: new default line, new widgets, closing
// line added or removed.
void command_combobox_change(EditFrame& editor, wxBoxSizer* row, const std::string& kind);

// A widget of the row changed to `value` (a text or a picked entry). `edit_kind` is one of "mouse",
// "coord_x", "coord_y", "type", "wait", "key", "key_action", "hotkey", "comment"; other kinds go to
// the handlers registered with register_parameter_edit.
void command_parameter_change(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value,
                              const std::string& edit_kind);

// Edit kinds of other row kinds (assignments, conditionals, loops): given the row's line and the
// widget's value, the new line.
void register_parameter_edit(const std::string& edit_kind,
                             std::string (*rewrite)(const std::string& line, const std::string& value));

// Edit kinds whose rewriting also touches the editor (the Variables menu on a rename): `line` is the
// row's line, to be rewritten in place.
using RowEdit = std::function<void(EditFrame& editor, wxBoxSizer* row, std::string& line, const std::string& value)>;
void register_row_edit(const std::string& edit_kind, RowEdit edit);

}  // namespace pemiko
