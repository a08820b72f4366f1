/*
 * Rewrites a row's line when one of its widgets changes, and rebuilds the row when the user picks
 * a new command kind. command_parameter_change finds the row's position, copies the line from the
 * document, hands it to a RowEdit that rewrites it in place, stores it back and lets the editor
 * follow the change. The row_edits functions either only build the new line, or, for coordinates
 * and waits, also recolour the widget and write an error or a duration into the row's error label.
 * command_combobox_change asks the document to change the kind first and touches the widgets only
 * when the document reports steps.
 */
#include "gui/editor/row_edits.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "core/editor_blocks.h"
#include "core/line_rewrite.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_moves.h"
#include "gui/editor/variables_menu.h"
#include "gui/widget_helpers.h"

namespace pemiko {

namespace {

// A null widget is skipped; Refresh makes the new colour show at once.
void set_text_colour(wxWindow* widget, const wxColour& colour) {
    if (!widget) return;
    widget->SetForegroundColour(colour);
    widget->Refresh();
}

void show_error(wxStaticText* label, const std::string& text, const wxColour& colour) {
    if (!label) return;
    label->SetForegroundColour(colour);
    label->SetLabel(wxString::FromUTF8(text));
    // The label's width follows its text, so its sizer is laid out again.
    if (wxSizer* sizer = label->GetContainingSizer()) sizer->Layout();
}

// The old error is cleared first, so a valid value wipes an earlier message; on an error the line
// is left unchanged and only the box and label turn red. The allowed range follows the axis.
void coordinate_edit(EditFrame& editor, wxBoxSizer* row, wxWindow* box, const std::string& value, Axis axis,
                     std::string& line) {
    wxStaticText* label = editor.view_of(row).error;
    set_text_colour(box, *wxBLACK);
    show_error(label, "", *wxRED);
    const LineEdit edit =
        coordinate_typed(line, axis, value, axis == Axis::X ? editor.x_range : editor.y_range);
    if (edit.error.empty()) {
        line = edit.line;
        return;
    }
    set_text_colour(box, *wxRED);
    show_error(label, edit.error, *wxRED);
}

// Values of every combobox in the row except the command box, in row order, so a hotkey line is
// rebuilt from all its key boxes.
std::vector<std::string> hotkey_picks(EditFrame& editor, wxBoxSizer* row) {
    const wxWindow* command = editor.view_of(row).command;
    std::vector<std::string> picks;
    for (wxSizerItem* item : row->GetChildren()) {
        auto* box = dynamic_cast<wxComboBox*>(item->GetWindow());
        if (box && box != command) picks.push_back(box->GetValue().ToStdString(wxConvUTF8));
    }
    return picks;
}

}  // namespace

RowEdit rewrite_line(LineRewrite rewrite) {
    // The rewrite function is captured by value; editor, row and widget are ignored.
    return [rewrite](EditFrame&, wxBoxSizer*, wxWindow*, const std::string& value, std::string& line) {
        line = rewrite(line, value);
    };
}

namespace row_edits {

void x_coordinate(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line) {
    coordinate_edit(editor, row, widget, value, Axis::X, line);
}

void y_coordinate(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line) {
    coordinate_edit(editor, row, widget, value, Axis::Y, line);
}

void wait(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value, std::string& line) {
    auto* box = dynamic_cast<wxTextCtrl*>(widget);
    wxStaticText* label = editor.view_of(row).error;
    // A zero limit lifts any length cap set by an earlier error before the new value is checked.
    if (box) box->SetMaxLength(0);
    set_text_colour(box, *wxBLACK);
    show_error(label, "", *wxRED);
    const WaitEdit edit = wait_typed(line, value);
    // Unlike a coordinate, the wait line is taken even when the value has an error.
    line = edit.line;
    if (!edit.error.empty()) {
        set_text_colour(box, *wxRED);
        show_error(label, edit.error, *wxRED);
        // When the core asks for it, the box is capped at its current length so no further
        // characters can be typed while in error.
        if (edit.limit_length && box) box->SetMaxLength(static_cast<unsigned long>(box->GetLastPosition()));
    } else if (!edit.duration.empty()) {
        // With no error the label shows the duration in black instead.
        show_error(label, edit.duration, *wxBLACK);
    }
}

void hotkey(EditFrame& editor, wxBoxSizer* row, wxWindow*, const std::string&, std::string& line) {
    // The changed widget and value are unused; the line comes from all key boxes.
    line = hotkey_line(hotkey_picks(editor, row));
}

void type_text(EditFrame&, wxBoxSizer*, wxWindow*, const std::string& value, std::string& line) {
    line = type_text_line(value);
}

void comment(EditFrame&, wxBoxSizer*, wxWindow*, const std::string& value, std::string& line) {
    line = comment_line(value);
}

}  // namespace row_edits

void command_parameter_change(EditFrame& editor, wxBoxSizer* row, wxWindow* widget, const std::string& value,
                              const RowEdit& edit) {
    const long position = editor.position_of(row);
    // A row not in the built list has position -1 and the change is dropped.
    if (position < 0) return;
    std::string line = editor.document.line(position);
    edit(editor, row, widget, value, line);
    editor.follow(editor.document.set_line(position, std::move(line)));
    // The edited widget is kept in view after the document change.
    editor.scroll_into_view(widget);
}

void command_combobox_change(EditFrame& editor, wxBoxSizer* row, const std::string& kind) {
    const long position = editor.position_of(row);
    if (position < 0) return;
    const std::string old_line = editor.document.line(position);
    const EditorKind new_kind = editor_kind_from_name(kind);
    // Redrawing of the editor is locked until this function returns.
    wxWindowUpdateLocker freeze(&editor);
    const DocumentChange steps = editor.document.change_kind(position, new_kind);
    // No steps means the document refused the kind change; the row keeps its widgets.
    if (steps.empty()) return;
    // The old kind is read from the line before the change, so the variables of a former loop or
    // assignment can still be released.
    const EditorKind old_kind = kind_before_change(old_line);
    if (old_kind == EditorKind::Loop) release_loop_row_variables(editor, old_line);

    remove_widgets_after_combobox(editor, row);
    // The row is filled from the new default line in the document, with the KindChange origin.
    const RowWidth width =
        fill_row_of_kind(editor, row, new_kind, editor.document.line(position), RowOrigin::KindChange);
    // The unrecognised form empties the box; a row that now has a kind shows it.
    if (wxComboBox* box = editor.view_of(row).command) {
        if (box->GetValue().empty() && row_builder_for(new_kind)) box->SetValue(wxString::FromUTF8(kind));
    }

    // The delete cross is added after the new widgets; the width decides whether stretching space
    // goes before it.
    editor.create_delete_x_btn(row, width);
    editor.follow(steps);
    if (old_kind == EditorKind::Assign) remove_variable_menu_item(editor, old_line);
    // Adding or removing a closing line can shift other rows, so depths and move buttons of every
    // built row are shown again before laying out.
    editor.refresh_rows();
    row->Layout();
    editor.lay_out_rows();
}

}  // namespace pemiko
