#pragma once
// The editor's "-" button: every workflow line with a check box; the checked
// ones are deleted.

#include <wx/dialog.h>

#include <cstddef>
#include <vector>

class wxCheckBox;
class wxCheckListBox;
class wxCommandEvent;

namespace pemiko {

class EditFrame;

class DeleteCommandsDialog : public wxDialog {
public:
    explicit DeleteCommandsDialog(EditFrame &editor);

    // The checked positions in ascending order.
    std::vector<std::size_t> get_selections() const;
    // "Select all": every item takes its state.
    void check_all(wxCommandEvent &event);

    wxCheckListBox *commands = nullptr;
    wxCheckBox *select_all = nullptr;
};

void open_delete_command_dialog(EditFrame &editor);

}  // namespace pemiko
