/*
 * Builds the frame that the list and table dialogs share. The constructor sets the icon and
 * background and starts an empty vertical button column. A subclass then calls make_grid and
 * add_button, and finish_layout puts the grid and the buttons side by side and gives the dialog
 * its size. finish_layout and show_whole_grid both use `grid`, so make_grid must run before either
 * of them. show_whole_grid is for later, once the grid's content has grown.
 */
#include "gui/editor/loop_grid_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include "gui/images.h"
#include "gui/window_fit.h"

namespace pemiko {

LoopGridDialog::LoopGridDialog(wxWindow* parent, const std::string& title, const std::string& icon_path)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    apply_icon_and_white_background(this, icon_path);
    // The column exists from the start, so add_button can fill it before finish_layout places it
    // in a sizer.
    button_column = new wxBoxSizer(wxVERTICAL);
}

CustomGrid* LoopGridDialog::make_grid(GridSize size, bool can_change_num_rows, bool can_change_num_cols,
                                      std::function<void()> formatting_function) {
    // wxWANTS_CHARS lets the grid receive keys such as Tab and Enter itself. The pointer is kept
    // in `grid` for finish_layout and show_whole_grid.
    grid = new CustomGrid(this, size, wxWANTS_CHARS, can_change_num_rows, can_change_num_cols,
                          std::move(formatting_function));
    return grid;
}

wxButton* LoopGridDialog::add_button(const wxString& label, std::function<void()> on_click, int space_after) {
    auto* button = new wxButton(this, wxID_ANY, label);
    // The callback is moved into the handler and called without the event, so callers need no wx
    // event code.
    button->Bind(wxEVT_BUTTON, [on_click = std::move(on_click)](wxCommandEvent&) { on_click(); });
    button_column->Add(button, 0, wxEXPAND);
    // A spacer is added only for a positive gap, so the default of 0 adds nothing.
    if (space_after > 0) button_column->AddSpacer(space_after);
    return button;
}

void LoopGridDialog::finish_layout() {
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(grid, 1, wxEXPAND);
    content->AddSpacer(10);
    content->Add(button_column, 0, wxEXPAND);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(content, 1, wxEXPAND | wxALL, 10);
    SetSizer(outer);
    grid->resize_rows();
    const wxSize content_size = outer->GetMinSize();
    // Uses the display the parent is on. It falls back to display 0 when there is no parent or the
    // parent is on no known display.
    const int found = GetParent() ? wxDisplay::GetFromWindow(GetParent()) : wxNOT_FOUND;
    const int display = found == wxNOT_FOUND ? 0 : found;
    // The width comes from the content and the height from the display alone. For example, content
    // 400 px wide on a 1080 px high display gives 520 x 540.
    const wxSize min_size(content_size.GetWidth() + 120, wxDisplay(display).GetGeometry().GetHeight() / 2);
    SetMinSize(min_size);
    // The dialog opens at exactly its minimum size. The user can only make it larger.
    SetSize(min_size);
    // The grid takes the room the dialog gives it and scrolls: sized to all of its cells, a grid
    // that grew would reach past the dialog's edge.
    grid->SetMinSize(wxSize(50, 50));
    Centre();
}

void LoopGridDialog::show_whole_grid() {
    // The cached best size is dropped, so the width below follows the current cells.
    grid->InvalidateBestSize();
    // This is the room taken by the margins, the spacer and the button column. For example, a 520
    // px dialog around a 300 px grid gives 220, so a grid that would like 700 px asks for 920.
    const wxSize around_grid = GetSize() - grid->GetSize();
    const int wanted_width = grid->GetBestSize().x + around_grid.x;
    // The dialog only ever gets wider here, and its height stays the same.
    if (wanted_width > GetSize().x) SetSize(wanted_width, GetSize().y);
    keep_on_display(this);
    // Layout runs after the resize so the sizers place the grid in the new width.
    Layout();
}

}  // namespace pemiko
