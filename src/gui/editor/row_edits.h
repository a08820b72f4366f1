#pragma once
// Every change made in a row is written back into the row's line at once.

#include <functional>
#include <string>
#include <string_view>

class wxBoxSizer;
class wxWindow;

namespace pemiko {

class EditFrame;

// The user picked `kind` in the row's command combobox: new default line, new widgets, closing
// line added or removed.
void command_combobox_change(EditFrame& editor, wxBoxSizer* row, const std::string& kind);

// How a change of one widget of a row rewrites the row's line: `line` holds the line and is
// rewritten in place. Besides the line, an edit may show something in the row (an error, a
// duration) or in the editor (the Variables menu on a rename).
using RowEdit = std::function<void(EditFrame& editor, wxBoxSizer* row, wxWindow* widget,
                                   const std::string& value, std::string& line)>;

// A core rewrite: the new line from the old one and the widget's value.
using LineRewrite = std::string (*)(std::string_view line, std::string_view value);
// An edit that only rewrites the line.
RowEdit rewrite_line(LineRewrite rewrite);

// The edits of the single-command rows whose widgets show more than the line.
namespace row_edits {
void x_coordinate(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
void y_coordinate(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
void wait(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
// Reads every key box of the row, not only the one that changed.
void hotkey(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
void type_text(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
void comment(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line);
}  // namespace row_edits

// A widget of the row changed to `value` (a text or a picked entry): `edit` rewrites the row's line,
// and the document takes the new line.
void command_parameter_change(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value,
                              const RowEdit& edit);

}  // namespace pemiko
