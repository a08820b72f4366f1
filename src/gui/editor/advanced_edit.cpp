/*
 * Edits the whole workflow as plain text and applies the result to the editor's document.
 * open_advanced_edit_frame shows AdvancedEdit modally. On OK it splits the text into lines,
 * replaces the document's lines with them, and lets the editor follow any resulting change. The
 * Guide button opens the shared syntax guide with this dialog as its owner. While that guide is
 * showing, the dialog is hidden rather than destroyed, and the guide's close handler destroys it
 * later.
 */
#include "gui/editor/advanced_edit.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/advanced_edit_text.h"
#include "gui/editor/advanced_edit_guide.h"
#include "gui/editor/edit_frame.h"
#include "gui/images.h"
#include "gui/widget_helpers.h"

namespace pemiko {

AdvancedEdit::AdvancedEdit(EditFrame &editor)
    : wxDialog(&editor, wxID_ANY, wxString::FromUTF8("Pemiko: Advanced Edit - " + editor.workflow_name()),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "advanced_edit") {
    apply_icon_and_white_background(this, editor.software_info.icon);
    auto *panel = new wxPanel(this);
    panel->SetBackgroundColour(*wxWHITE);

    auto *column = new wxBoxSizer(wxVERTICAL);
    auto *title = new wxStaticText(panel, wxID_ANY, wxString::FromUTF8(editor.workflow_name()));
    change_font(title, 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(60, 60, 60));
    column->Add(title);
    column->AddSpacer(5);
    // The box starts at 500 by 250 and grows with the dialog, since it is added with proportion 1.
    text_box = new wxTextCtrl(panel, wxID_ANY, wxString::FromUTF8(advanced_edit_text(editor.lines())),
                              wxDefaultPosition, wxSize(500, 250), wxTE_MULTILINE);
    column->Add(text_box, 1, wxEXPAND);
    column->AddSpacer(10);

    auto *bottom = new wxBoxSizer(wxHORIZONTAL);
    auto *guide = new wxButton(panel, wxID_ANY, "Guide");
    guide->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { advanced_edit_guide(); });
    bottom->Add(guide, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    // wxStdDialogButtonSizer arranges OK and Cancel in the platform's order. Their stock IDs end
    // the modal run with that code.
    auto *buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(panel, wxID_OK, "OK"));
    buttons->AddButton(new wxButton(panel, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    bottom->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(bottom, 0, wxEXPAND);

    auto *panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel_sizer->Add(column, 1, wxEXPAND | wxALL, 10);
    panel->SetSizer(panel_sizer);
    auto *outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(outer);
    Centre();

    // The close box goes through close_window instead of the default handling.
    Bind(wxEVT_CLOSE_WINDOW, &AdvancedEdit::close_window, this);
}

void AdvancedEdit::advanced_edit_guide() { launch_edit_guide(this); }

void AdvancedEdit::close_window(wxCloseEvent &) {
    // Only a guide owned by this dialog is closed; one owned by another window stays open.
    if (AdvancedEditGuide *guide = open_edit_guide(this); guide && guide->GetParent() == this) guide->Close(true);
    // When the dialog is not running modally, closing it sets Cancel as its return code and hides
    // it.
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        SetReturnCode(wxID_CANCEL);
        Hide();
    }
}

void open_advanced_edit_frame(EditFrame &editor) {
    // The dialog is created on the heap because it may outlive this call, kept hidden while its
    // guide is open.
    auto *dialog = new AdvancedEdit(editor);
    if (dialog->ShowModal() == wxID_OK) {
        std::vector<std::string> edited =
            lines_from_advanced_edit(dialog->text_box->GetValue().ToStdString(wxConvUTF8));
        // replace_all reports what changed. An empty change, such as text that gives back the same
        // lines, skips the rebuild.
        const DocumentChange change = editor.document.replace_all(std::move(edited));
        if (!change.empty()) {
            editor.follow(change);
            editor.Layout();
        }
    }
    // A guide still on screen keeps its owner alive, hidden, until the guide is
    // closed.
    if (AdvancedEditGuide *guide = open_edit_guide(dialog); guide && guide->GetParent() == dialog) {
        // The guide's close handler destroys this hidden dialog later.
        dialog->Hide();
    } else {
        // Destroy defers the deletion until pending events have been handled.
        dialog->Destroy();
    }
}

}  // namespace pemiko
