#pragma once
// Keystroke filter for text boxes, selected by a flag: "no_alpha", "only_digit", "only_integer",
// "coordinate", "file_name", "variable_name". For "file_name" it also validates the box's text
// as a new workflow name when the dialog is confirmed.

#include <wx/validate.h>

#include <string>

class wxKeyEvent;

namespace pemiko {

class CharValidator : public wxValidator {
public:
    CharValidator(std::string flag, wxWindow* parent);
    CharValidator(const CharValidator& other);

    wxObject* Clone() const override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
    bool Validate(wxWindow* dialog) override;
    void on_char(wxKeyEvent& event);

    std::string flag;
    wxWindow* parent;
};

// Whether the flag lets a typed key code through to the box.
bool char_passes(const std::string& flag, int key_code);

// The checks of a new workflow name typed for a workflow in `workflow_directory`; shows the
// message of every failing check and returns whether the name can be used.
bool validate_new_workflow_name(const wxString& text, const std::string& workflow_directory);

}  // namespace pemiko
