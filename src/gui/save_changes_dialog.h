#pragma once

#include <string>

class wxWindow;

namespace pemiko {

// Answers of the save question: "Save", "Don't Save", and "Cancel" (also the close box and
// Escape).
inline constexpr int kSaveChangesSave = 6100;  // above the toolkit's stock IDs (wxID_CANCEL is 5101)
inline constexpr int kSaveChangesDontSave = 6101;

// "Do you want to save changes to '<name>'?"; returns kSaveChangesSave, kSaveChangesDontSave or
// wxID_CANCEL.
int ask_save_changes(wxWindow* editor, const std::string& workflow_name);

}  // namespace pemiko
