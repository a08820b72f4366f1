/*
 * Lets the user pick lines outside a loop to move into it. open_add_loop_commands_dialog finds the
 * loop header's position from its row and shows a message when nothing lies outside the block.
 * Otherwise it shows a checklist built by loop_command_choices. On OK it saves the file, has the
 * document move the ticked positions into the loop, and rebuilds the editor.
 */
#include "gui/editor/add_loop_commands_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/line_language.h"
#include "core/loop_commands_move.h"
#include "core/software_info.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/loop_row.h"
#include "gui/images.h"
#include "gui/workflow_operations.h"

namespace pemiko {

AddLoopCommandsDialog::AddLoopCommandsDialog(wxWindow* editor, const std::string& workflow_name,
                                             const std::string& icon_path,
                                             const std::vector<std::string>& choices)
    : wxDialog(editor, wxID_ANY, wxString::FromUTF8("Add Loop Commands - " + workflow_name),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    apply_icon_and_white_background(this, icon_path);
    wxArrayString entries;
    for (const auto& choice : choices) entries.Add(wxString::FromUTF8(choice));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Select the commands to add to the loop"), 0, wxALL, 10);
    // The list is 300 pixels wide at its default height, and it scrolls horizontally so long lines
    // can be read whole.
    commands = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(300, -1), entries, wxLB_HSCROLL);
    sizer->Add(commands, 1, wxEXPAND | wxALL, 10);
    select_all = new wxCheckBox(this, wxID_ANY, "Select all");
    select_all->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { check_all(); });
    sizer->Add(select_all, 0, wxALL, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    // The dialog is centred on the editor using its fitted size. For example, an editor at
    // (100,100) sized 800 by 600 with a 320 by 400 dialog gives (340,200).
    const wxPoint at =
        editor->GetPosition() + wxPoint((editor->GetSize().GetWidth() - GetSize().GetWidth()) / 2,
                                        (editor->GetSize().GetHeight() - GetSize().GetHeight()) / 2);
    SetPosition(at);
}

std::vector<int> AddLoopCommandsDialog::get_selections() const {
    wxArrayInt ticked;
    commands->GetCheckedItems(ticked);
    std::vector<int> positions(ticked.begin(), ticked.end());
    // The positions are sorted so callers get them in ascending order, whatever order
    // GetCheckedItems returns.
    std::sort(positions.begin(), positions.end());
    return positions;
}

void AddLoopCommandsDialog::check_all() {
    // Every entry takes the checkbox's current value, so clearing "Select all" also clears entries
    // that were ticked one by one.
    for (unsigned i = 0; i < commands->GetCount(); ++i) commands->Check(i, select_all->GetValue());
}

void open_add_loop_commands_dialog(EditFrame& editor, wxBoxSizer* row) {
    const long header = editor.position_of(row);
    // A negative position means the row was not found, and nothing happens.
    if (header < 0) return;
    // When every line is inside the block there is nothing to choose, so only the message is
    // shown.
    if (!has_lines_outside_block(editor.lines(), header)) {
        wxMessageDialog(&editor, "There are no commands outside the loop.", "No commands outside loop",
                        wxOK | wxICON_INFORMATION)
            .ShowModal();
        return;
    }
    AddLoopCommandsDialog dialog(&editor, editor.workflow_name(), editor.software_info.icon,
                                 loop_command_choices(editor.lines(), header));
    // Cancel leaves the document untouched and saves nothing.
    if (dialog.ShowModal() != wxID_OK) return;
    // The save runs before the move, so the file on disk holds the lines as they were before it.
    save_to_file(editor);
    // The refreshed editor is built from the document: this one need not follow.
    editor.document.move_into_loop(header, dialog.get_selections());
    // full_refresh rebuilds the rows from the changed document.
    editor.full_refresh();
}

}  // namespace pemiko
