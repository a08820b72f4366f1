#pragma once
// The list of a workflow's lines outside a loop, to tick the ones that move into it.

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxCheckListBox;

namespace pemiko {

class AddLoopCommandsDialog : public wxDialog {
public:
    AddLoopCommandsDialog(wxWindow* editor, const std::string& workflow_name, const std::string& icon_path,
                          const std::vector<std::string>& choices);

    // Positions of the ticked entries, ascending.
    std::vector<int> get_selections() const;
    // Ticks or clears every entry as the "Select all" box says.
    void check_all();

    wxCheckListBox* commands = nullptr;
    wxCheckBox* select_all = nullptr;
};

}  // namespace pemiko
