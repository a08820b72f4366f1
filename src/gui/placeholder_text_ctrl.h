#pragma once
// A text box that shows a grey placeholder while it is empty and unfocused. The placeholder is
// the box's real text then, so reading an untouched or emptied box yields the placeholder.

#include <wx/textctrl.h>

namespace pemiko {

class PlaceholderTextCtrl : public wxTextCtrl {
public:
    PlaceholderTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = wxASCII_STR(wxTextCtrlNameStr),
                        const wxString& placeholder = wxEmptyString);

    void on_focus(wxFocusEvent& event);
    void on_unfocus(wxFocusEvent& event);

    // True when the box shows nothing of the user's: blank, or the placeholder itself.
    bool is_empty_or_placeholder() const;

    wxString default_text;

private:
    void apply_unfocus_rule();
};

}  // namespace pemiko
