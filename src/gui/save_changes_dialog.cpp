/*
 * Asks whether to save a workflow's changes in a modal dialog. Its Save and Don't Save buttons end
 * it with their own IDs, while Cancel, Escape and the close box end it with wxID_CANCEL.
 */
#include "gui/save_changes_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "core/software_info.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/widget_helpers.h"

namespace pemiko {

namespace {

class SaveChangesDialog : public wxDialog {
public:
    SaveChangesDialog(wxWindow* editor, const std::string& workflow_name)
        : wxDialog(editor, wxID_ANY, "Pemiko - Save Changes") {
        // The icon comes from the SelectionFrame enclosing the editor, or from the shared defaults
        // when there is none.
        apply_icon_and_white_background(this, software_info_of(editor).icon);
        auto* question = new wxStaticText(
            this, wxID_ANY, wxString::FromUTF8("Do you want to save changes to '" + workflow_name + "'?"));
        change_font(question, 13, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                    wxColour(35, 75, 160));

        auto* bottom = new wxPanel(this);
        bottom->SetBackgroundColour(wxColour(240, 240, 240));
        auto* save = new wxButton(bottom, kSaveChangesSave, "Save");
        auto* dont_save = new wxButton(bottom, kSaveChangesDontSave, "Don't Save");
        auto* cancel = new wxButton(bottom, wxID_CANCEL, "Cancel");
        // Cancel has no handler here: as the escape ID, wxDialog's own handling ends the dialog
        // with wxID_CANCEL for the button, for Escape and for the close box.
        SetAffirmativeId(kSaveChangesSave);
        SetEscapeId(wxID_CANCEL);
        // These custom IDs are not stock buttons, so each button ends the modal loop with its own
        // ID itself.
        save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kSaveChangesSave); });
        dont_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kSaveChangesDontSave); });
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        // The 100-pixel lead pushes the three buttons toward the right of the grey strip.
        buttons->AddSpacer(100);
        buttons->Add(save);
        buttons->AddSpacer(5);
        buttons->Add(dont_save);
        buttons->AddSpacer(5);
        buttons->Add(cancel);
        auto* bottom_sizer = new wxBoxSizer(wxVERTICAL);
        bottom_sizer->Add(buttons, 0, wxALL, 5);
        bottom->SetSizer(bottom_sizer);

        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(question, 0, wxALL, 10);
        sizer->AddSpacer(20);
        sizer->Add(new wxStaticLine(this), 0, wxEXPAND);
        sizer->Add(bottom, 0, wxEXPAND);
        SetSizerAndFit(sizer);
        Centre();
        // Save is the default button, so Enter chooses it.
        save->SetDefault();
    }
};

}  // namespace

int ask_save_changes(wxWindow* editor, const std::string& workflow_name) {
    // The dialog lives on the stack and is gone once ShowModal has returned its answer.
    SaveChangesDialog dialog(editor, workflow_name);
    return dialog.ShowModal();
}

}  // namespace pemiko
