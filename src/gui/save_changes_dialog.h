#pragma once

#include <string>

#include <wx/defs.h>

class wxWindow;

namespace pemiko {

// Answers of the save question: "Save", "Don't Save", and "Cancel" (also the close box and
// Escape).
inline constexpr int kSaveChangesSave = wxID_SAVE;
inline constexpr int kSaveChangesDontSave = wxID_NO;

// "Do you want to save changes to '<name>'?"; returns kSaveChangesSave, kSaveChangesDontSave or
// wxID_CANCEL.
int ask_save_changes(wxWindow* editor, const std::string& workflow_name);

}  // namespace pemiko
