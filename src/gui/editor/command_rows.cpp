// Building one command row: indent label, move column, command combobox, the kind's widgets and the
// delete part, and putting it into the panel and the row lists.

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

namespace {}  // namespace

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
    // refresh_move_buttons offers the ones that apply; until then they keep their room blank.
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

RowWidth fill_row_of_kind(EditFrame& editor, wxBoxSizer* row, EditorKind kind, const std::string& line) {
    const RegisteredRowBuilder* builder = row_builder_for(kind);
    if (builder) {
        const std::string form = builder->line_form == LineForm::AsWritten ? line : to_lower(line);
        if (builder->build(editor, form, row)) return builder->width;
    }
    show_unrecognised(editor, row, line);
    return RowWidth::Fixed;
}

namespace {

std::vector<wxWindow*> windows_in(wxSizer* sizer) {
    std::vector<wxWindow*> found;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) found.push_back(window);
        if (wxSizer* inner = item->GetSizer()) {
            const auto more = windows_in(inner);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

// Stands in for the widgets of a row that waits to be built; the row's sizer holds only this spacer.
class WaitingRowMark : public wxObject {};

// Rows whose building touches more than their own widgets (the Variables menu, block depths) are
// always built at once.
bool may_wait(EditorKind kind) {
    return kind != EditorKind::Closing && kind != EditorKind::Assign && kind != EditorKind::Conditional &&
           kind != EditorKind::Loop;
}

}  // namespace

bool row_is_waiting(wxSizer* row) {
    return row && row->GetItemCount() == 1 &&
           dynamic_cast<WaitingRowMark*>(row->GetItem(static_cast<size_t>(0))->GetUserData()) != nullptr;
}

void EditFrame::create_command_sizer(long position, bool may_defer) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const std::string& line = document.line(position);
    const int depth = document.depth(position);
    const EditorKind kind = editor_kind_of(line);
    const bool closing = kind == EditorKind::Closing;
    const bool waits = may_defer && may_wait(kind);
    if (waits) {
        row->Add(1, waiting_row_height_, 0, 0, 0, new WaitingRowMark);
    } else {
        build_row_widgets(row, line, depth);
    }

    edit_row_widget_sizers.insert(edit_row_widget_sizers.begin() + position, row);
    auto* container = new wxBoxSizer(wxVERTICAL);
    if (closing) {
        container->Add(row, 0, wxEXPAND);
    } else {
        container->Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
        if (waits) {
            container->Add(0, wxStaticLine::GetDefaultSize());
        } else {
            container->Add(new wxStaticLine(edit, wxID_ANY), 0, wxEXPAND);
        }
    }
    edit_row_container_sizers.insert(edit_row_container_sizers.begin() + position, container);
    view_of(row).container = container;
    edit->GetSizer()->Insert(static_cast<size_t>(position), container, 0, wxEXPAND);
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

bool EditFrame::realise_row(long position) {
    if (position < 0 || static_cast<size_t>(position) >= edit_row_widget_sizers.size()) return false;
    const auto at = static_cast<size_t>(position);
    wxBoxSizer* row = edit_row_widget_sizers[at];
    if (!row_is_waiting(row)) return false;
    row->Clear(true);
    build_row_widgets(row, document.line(position), document.depth(position));
    wxBoxSizer* container = edit_row_container_sizers[at];
    container->Remove(1);
    container->Add(new wxStaticLine(edit, wxID_ANY), 0, wxEXPAND);
    const MoveButtons buttons = document.move_buttons(position);
    show_move_button(container, "up", buttons.up);
    show_move_button(container, "down", buttons.down);
    follow_in_tab_order(at);
    built_rows_[row] = container;
    return true;
}

namespace {

bool holds_focus(wxSizer* container) {
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus) return false;
    for (wxWindow* window : windows_in(container))
        if (window == focus || window->IsDescendant(const_cast<wxWindow*>(focus))) return true;
    return false;
}

}  // namespace

bool EditFrame::release_row(long position) {
    if (position < 0 || static_cast<size_t>(position) >= edit_row_widget_sizers.size()) return false;
    const auto at = static_cast<size_t>(position);
    wxBoxSizer* row = edit_row_widget_sizers[at];
    wxBoxSizer* container = edit_row_container_sizers[at];
    if (row_is_waiting(row) || !may_wait(editor_kind_of(document.line(position)))) return false;
    // The box being edited stays, however far the user scrolls.
    if (holds_focus(container)) return false;
    if (variable_insertion_window && variable_insertion_window->GetContainingSizer() == row) return false;
    built_rows_.erase(row);
    // The stand-in keeps the row's height, so that nothing moves on screen.
    const int height = row->GetSize().y;
    row->Clear(true);
    view_of(row) = RowView{container};
    row->Add(1, height > 0 ? height : waiting_row_height_, 0, 0, 0, new WaitingRowMark);
    if (wxWindow* line = container->GetItem(static_cast<size_t>(1))->GetWindow()) {
        container->Detach(line);
        line->Destroy();
        container->Add(0, wxStaticLine::GetDefaultSize());
    }
    return true;
}

// Rows built late come last among the panel's windows; Tab must still go from row to row downwards.
void EditFrame::follow_in_tab_order(size_t position) {
    auto built_row_windows = [this](size_t k) {
        return row_is_waiting(edit_row_widget_sizers[k]) ? std::vector<wxWindow*>{}
                                                         : windows_in(edit_row_container_sizers[k]);
    };
    const std::vector<wxWindow*> own = windows_in(edit_row_container_sizers[position]);
    for (size_t k = position; k-- > 0;) {
        const auto above = built_row_windows(k);
        if (above.empty()) continue;
        wxWindow* before = above.back();
        for (wxWindow* window : own) {
            window->MoveAfterInTabOrder(before);
            before = window;
        }
        return;
    }
    for (size_t k = position + 1; k < edit_row_widget_sizers.size(); ++k) {
        const auto below = built_row_windows(k);
        if (below.empty()) continue;
        for (wxWindow* window : own) window->MoveBeforeInTabOrder(below.front());
        return;
    }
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
