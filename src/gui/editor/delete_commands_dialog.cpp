/*
 * Lists every workflow line with a check box and deletes the checked ones from the open editor.
 * The dialog only collects positions. open_delete_command_dialog asks command_deletion_order for
 * the positions to act on and releases the variables of each of those lines. The document then
 * deletes the checked rows, and the editor follows the change report.
 */
#include "gui/editor/delete_commands_dialog.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

#include <algorithm>

#include "core/command_deletion_order.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/row_moves.h"
#include "gui/images.h"

namespace pemiko {

DeleteCommandsDialog::DeleteCommandsDialog(EditFrame &editor)
    : wxDialog(&editor, wxID_ANY, wxString::FromUTF8("Delete Commands - " + editor.workflow_name()),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    apply_icon_and_white_background(this, editor.software_info.icon);
    wxArrayString items;
    // Items keep the document's order, so an item's index is its line position.
    for (const std::string &line : editor.lines()) items.Add(wxString::FromUTF8(line));

    auto *column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, "Please choose the commands to delete:"), 0,
                wxEXPAND | wxALL, 5);
    commands = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(300, -1), items, wxLB_HSCROLL);
    column->Add(commands, 1, wxEXPAND | wxALL, 5);
    select_all = new wxCheckBox(this, wxID_ANY, "Select all");
    select_all->Bind(wxEVT_CHECKBOX, &DeleteCommandsDialog::check_all, this);
    column->Add(select_all, 0, wxEXPAND | wxALL, 5);
    if (wxSizer *buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(column);
    Centre();
}

std::vector<std::size_t> DeleteCommandsDialog::get_selections() const {
    wxArrayInt checked;
    commands->GetCheckedItems(checked);
    std::vector<std::size_t> positions(checked.begin(), checked.end());
    // Sorting makes the result independent of the order in which GetCheckedItems reports the
    // items.
    std::sort(positions.begin(), positions.end());
    return positions;
}

void DeleteCommandsDialog::check_all(wxCommandEvent &event) {
    // Each item takes the Select all box's state, checked or unchecked.
    for (unsigned i = 0; i < commands->GetCount(); ++i) commands->Check(i, event.IsChecked());
}

void open_delete_command_dialog(EditFrame &editor) {
    DeleteCommandsDialog dialog(editor);
    if (dialog.ShowModal() != wxID_OK) return;
    const std::vector<std::size_t> checked = dialog.get_selections();
    const std::vector<std::size_t> order = command_deletion_order(editor.lines(), checked);
    // An empty order leaves the workflow untouched, even when boxes were checked.
    if (order.empty()) return;
    // Redraws stay frozen until the function returns, across every release and the row update.
    wxWindowUpdateLocker freeze(&editor);
    // Variables are released while the lines are still in the document to be read.
    for (std::size_t position : order) release_variables_of(editor, editor.lines()[position]);
    editor.follow(editor.document.delete_rows(checked));
    editor.Layout();
}

}  // namespace pemiko
