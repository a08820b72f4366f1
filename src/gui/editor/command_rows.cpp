// Building one command row from its line: indent label, move column, command combobox, the kind's
// widgets and the delete part.

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include "core/editor_blocks.h"
#include "core/software_info.h"
#include "core/text_util.h"
#include "core/utf8.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/lazy_combo_box.h"
#include "gui/editor/row_builders.h"
#include "gui/editor/row_edits.h"
#include "gui/editor/row_moves.h"
#include "gui/widget_helpers.h"

namespace pemiko {

// Blanks in a 1-point font take next to no room: the label also takes its width per level, so that
// nested rows stand to the right of their header.
void show_depth(wxStaticText* indent, int depth) {
    const int levels = std::max(0, depth);
    indent->SetLabel(wxString(' ', static_cast<size_t>(20 * levels)));
    indent->SetMinSize(wxSize(kIndentPerLevel * levels, -1));
}

namespace {

wxBoxSizer* make_move_column(EditFrame& editor, wxBoxSizer* row) {
    auto* up =
        create_bitmap_btn(editor.edit, &editor, kMoveButtonSize, editor.images.move_up, "Move command up");
    up->SetName("move_up");
    up->Bind(wxEVT_BUTTON, [&editor, row](wxCommandEvent&) { move_command_up(editor, row); });
    auto* down = create_bitmap_btn(editor.edit, &editor, kMoveButtonSize, editor.images.move_down,
                                   "Move command down");
    down->SetName("move_down");
    down->Bind(wxEVT_BUTTON, [&editor, row](wxCommandEvent&) { move_command_down(editor, row); });
    // The row list offers the ones that apply; until then they keep their room blank.
    for (wxBitmapButton* button : {up, down}) {
        button->SetBitmapDisabled(editor.images.no_move);
        button->Disable();
    }
    editor.view_of(row).up = up;
    editor.view_of(row).down = down;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(up, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 5);
    column->AddStretchSpacer();
    column->Add(down, 0, wxALIGN_CENTER_HORIZONTAL);
    return column;
}

void show_unrecognised(EditFrame& editor, wxBoxSizer* row, const std::string& line);

}  // namespace

void destroy_row_items_after(wxBoxSizer* row, const wxWindow* widget, size_t kept_after_it) {
    wxSizerItem* anchor = widget ? row->GetItem(const_cast<wxWindow*>(widget)) : nullptr;
    size_t first = row->GetItemCount();
    for (size_t i = 0; anchor && i < row->GetItemCount(); ++i)
        if (row->GetItem(i) == anchor) first = i + 1 + kept_after_it;
    while (row->GetItemCount() > first) {
        const size_t last = row->GetItemCount() - 1;
        wxSizerItem* item = row->GetItem(last);
        if (wxWindow* window = item->GetWindow()) {
            window->Hide();
            row->Detach(last);
            window->Destroy();
        } else if (wxSizer* sizer = item->GetSizer()) {
            sizer->Clear(true);
            row->Remove(static_cast<int>(last));
        } else {
            row->Remove(static_cast<int>(last));
        }
    }
}

// Everything after the command combobox and its spacer goes; a rejected builder leaves nothing.
void remove_widgets_after_combobox(EditFrame& editor, wxBoxSizer* row) {
    RowView& view = editor.view_of(row);
    destroy_row_items_after(row, view.command, 1);
    view.error = nullptr;
    view.loop_behavior = nullptr;
    view.loop_count = nullptr;
}

namespace {

void show_unrecognised(EditFrame& editor, wxBoxSizer* row, const std::string& line) {
    remove_widgets_after_combobox(editor, row);
    if (LazyComboBox* command = editor.view_of(row).command) command->show_no_entry();
    auto* text = non_flickering_static_text(
        editor.edit, wxString::FromUTF8("**Unknown command from line: \"" + to_lower(line) + "\""));
    change_font(text, 9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, wxColour(70, 70, 70));
    row->Add(text, 0, wxALIGN_CENTER_VERTICAL);
}

}  // namespace

RowWidth fill_row_of_kind(EditFrame& editor, wxBoxSizer* row, EditorKind kind, const std::string& line,
                          RowOrigin origin) {
    const RowKindBuilder* builder = row_builder_for(kind);
    if (builder) {
        if (builder->build(editor, builder_form(kind, line), row, origin)) return builder->width;
    }
    show_unrecognised(editor, row, line);
    return RowWidth::Fixed;
}

namespace {

// A line with bytes that are not UTF-8 would show as empty boxes: it is shown with U+FFFD in their
// place, and every widget of its row says so before the user types over them.
void mark_invalid_bytes(EditFrame& editor, wxBoxSizer* row) {
    const wxString warning = wxString::FromUTF8(
        "This line holds bytes that are not UTF-8 text; they are shown as \"\uFFFD\". "
        "Changing the line writes \uFFFD in their place.");
    const wxWindow* indent = editor.view_of(row).indent;
    for (wxSizerItem* item : row->GetChildren()) {
        wxWindow* window = item->GetWindow();
        if (!window || window == indent) continue;
        window->SetToolTip(warning);
        // After the widget's own status text, which the same pointer move sets.
        window->Bind(wxEVT_ENTER_WINDOW, [&editor, warning](wxMouseEvent& event) {
            event.Skip();
            editor.CallAfter([&editor, warning] {
                if (editor.GetStatusBar()) editor.SetStatusText("   " + warning);
            });
        });
    }
}

}  // namespace

void EditFrame::build_row_widgets(wxBoxSizer* row, const std::string& stored_line, int depth) {
    const bool invalid_bytes = !is_valid_utf8(stored_line);
    const std::string line = invalid_bytes ? valid_utf8(stored_line) : stored_line;
    RowView& view = view_of(row);
    view = RowView{view.container};
    auto* indent =
        new wxStaticText(edit, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "indent_text");
    view.indent = indent;
    change_font(indent, 1);
    show_depth(indent, depth);
    row->Add(indent, 0, wxALIGN_CENTER_VERTICAL);

    const EditorKind kind = editor_kind_of(line);
    if (kind == EditorKind::Closing) return;
    row->Add(make_move_column(*this, row), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    RowWidth width = RowWidth::Fixed;
    if (kind == EditorKind::Empty) {
        row->Add(0, 30);
    } else {
        add_command_combobox(row, std::string(editor_kind_name(kind)));
        width = fill_row_of_kind(*this, row, kind, line);
    }
    create_delete_x_btn(row, width);
    if (invalid_bytes) mark_invalid_bytes(*this, row);
}

LazyComboBox* EditFrame::add_command_combobox(wxBoxSizer* row, const std::string& kind) {
    auto* box = new LazyComboBox(edit, software_info.commands, kind, "command");
    view_of(row).command = box;
    config_status_and_tooltip(this, box, "Command action", wxEmptyString);
    box->Bind(wxEVT_MOUSEWHEEL, &EditFrame::do_nothing);
    box->Bind(wxEVT_COMBOBOX, [this, row, box](wxCommandEvent& event) {
        command_combobox_change(*this, row, box->GetValue().ToStdString(wxConvUTF8));
        event.Skip();
    });
    row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(10);
    return box;
}

void EditFrame::create_delete_x_btn(wxBoxSizer* row, RowWidth width) {
    row->AddSpacer(15);
    if (width == RowWidth::Fixed) row->AddStretchSpacer();
    auto* cross = create_bitmap_btn(edit, this, kDeleteButtonSize, images.delete_x, "Delete command");
    cross->SetName("delete_x");
    cross->Bind(wxEVT_BUTTON, [this, row](wxCommandEvent&) {
        // The row goes away under the button: finish the click first.
        CallAfter([this, row] { delete_command(*this, row); });
    });
    row->Add(cross, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
}

}  // namespace pemiko
