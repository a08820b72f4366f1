#pragma once
// The advanced editor: the whole workflow as plain text, one workflow line per
// line of text.

#include <wx/dialog.h>

class wxTextCtrl;

namespace pemiko {

class EditFrame;

class AdvancedEdit : public wxDialog {
public:
    explicit AdvancedEdit(EditFrame &editor);

    // "Guide": the syntax guide, owned by this dialog.
    void advanced_edit_guide();
    // The close box closes an open guide too, then counts as Cancel.
    void close_window(wxCloseEvent &event);

    wxTextCtrl *text_box = nullptr;
};

// The editor's "Advanced" button: shows the advanced editor and, on OK, takes a
// changed text as the editor's lines and rebuilds the rows.
void open_advanced_edit_frame(EditFrame &editor);

}  // namespace pemiko
