#pragma once
// The widgets of each row kind, filled from the row's line. Builders are found by kind in one table
// (row_kinds.cpp), so the frame builds assignments, conditionals and loops beside the single
// commands without knowing any of them.

#include <functional>
#include <string>
#include <vector>

#include "core/line_language.h"
#include "gui/editor/row_edits.h"

class wxBoxSizer;
class wxComboBox;
class wxString;
class wxTextCtrl;
class wxWindow;

namespace pemiko {

class EditFrame;
class GrowingTextCtrl;

// Whether a row is built for its line as it stands (opening, scrolling into view), or anew after the
// user changed its kind: the wait box then starts at "0", and the new line's variables join the
// Variables menu (register_line_variables adds those of the lines as opened).
enum class RowOrigin { Line, KindChange };

// Fills `row` after its command combobox and the 10-px spacer. Returns false to reject the line;
// the row then shows the unrecognised-line form.
using RowBuilder =
    std::function<bool(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin)>;
// A builder whose rows look the same whatever their origin.
using PlainRowBuilder = bool (*)(EditFrame& editor, const std::string& line, wxBoxSizer* row);

// Whether the kind's widgets take the row's spare width themselves (a text box that stretches), so
// that no stretching space goes before the delete cross.
enum class RowWidth { Fixed, Stretches };

struct RowKindBuilder {
    RowBuilder build;
    RowWidth width = RowWidth::Fixed;
};

// The builder of `kind`; none for kinds that show as unrecognised-line rows.
const RowKindBuilder* row_builder_for(EditorKind kind);
// The line in the form the kind's builder takes it (lower-cased unless the kinds' table says it
// reads it as written).
std::string builder_form(EditorKind kind, const std::string& line);

// The builders of the single commands: mouse button, type, wait, keys, hotkey, pointer move,
// double and triple click, comment.
bool create_mouse_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
void create_point_input(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_type_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_wait_row(EditFrame& editor, const std::string& line, wxBoxSizer* row, RowOrigin origin);
bool create_key_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_hotkey_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_mousemove_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_multi_click_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);
bool create_comment_row(EditFrame& editor, const std::string& line, wxBoxSizer* row);

// Builds the widgets of `kind` into `row` (after its command combobox and spacer), or the
// unrecognised-line form when the kind has no builder or its builder rejects the line. Returns how
// the built widgets take the row's width.
RowWidth fill_row_of_kind(EditFrame& editor, wxBoxSizer* row, EditorKind kind, const std::string& line,
                          RowOrigin origin = RowOrigin::Line);
// Removes every widget of the row after its command combobox and the spacer that follows it.
void remove_widgets_after_combobox(EditFrame& editor, wxBoxSizer* row);
// Destroys the items of `row` that follow `widget` and the `kept_after_it` items right after it.
void destroy_row_items_after(wxBoxSizer* row, const wxWindow* widget, size_t kept_after_it);

// What the boxes of a row show for its line (in the form its builder gets it): the text of a Type
// row, the text of a comment, the entry of each hotkey box.
std::string typed_text_of(const std::string& line);
std::string comment_text_of(const std::string& line);
std::vector<std::string> hotkey_entries_of(const EditFrame& editor, const std::string& line);

// Pieces shared by the builders of every row kind. A read-only combobox whose selection rewrites the
// line through `edit` and that ignores the mouse wheel; a text box whose every change does:
wxComboBox* add_combobox(EditFrame& editor, wxBoxSizer* row, const std::vector<std::string>& entries,
                         const std::string& value, const wxString& status, RowEdit edit);
void rewrite_on_text_change(EditFrame& editor, wxBoxSizer* row, wxTextCtrl* box, RowEdit edit);
// A multi-line box that grows with its text and lays the editor out again when it does.
GrowingTextCtrl* add_growing_box(EditFrame& editor, wxBoxSizer* row, const std::string& text, long style,
                                 int proportion);

// The fixed words of a row ("at pt. (", "+"), drawn without flicker.
wxWindow* row_label(EditFrame& editor, wxBoxSizer* row, const std::string& text);

}  // namespace pemiko
