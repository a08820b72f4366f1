/*
 * Keeps the placeholder as the box's actual text while it is blank and unfocused. Gaining focus
 * clears it and turns the text black. Losing focus puts it back in grey if only whitespace
 * remains. ChangeValue is used for these swaps, so none of them raises a text event.
 */
#include "gui/placeholder_text_ctrl.h"

#include "gui/widget_helpers.h"

namespace pemiko {

namespace {
const wxColour kPlaceholderGrey(120, 120, 120);
}

PlaceholderTextCtrl::PlaceholderTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                         const wxPoint& pos, const wxSize& size, long style,
                                         const wxValidator& validator, const wxString& name,
                                         const wxString& placeholder)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name), default_text(placeholder) {
    // Runs once at construction, so a box created with an empty value starts out showing the
    // placeholder.
    apply_unfocus_rule();
    Bind(wxEVT_KEY_DOWN, &textctrl_tab_trigger_nav);
    Bind(wxEVT_SET_FOCUS, &PlaceholderTextCtrl::on_focus, this);
    Bind(wxEVT_KILL_FOCUS, &PlaceholderTextCtrl::on_unfocus, this);
}

void PlaceholderTextCtrl::on_focus(wxFocusEvent& event) {
    SetForegroundColour(*wxBLACK);
    // Typed text that equals the placeholder is cleared too, since the two cannot be told apart.
    if (GetValue() == default_text) ChangeValue(wxEmptyString);
    event.Skip();
}

void PlaceholderTextCtrl::on_unfocus(wxFocusEvent& event) {
    apply_unfocus_rule();
    event.Skip();
}

bool PlaceholderTextCtrl::is_empty_or_placeholder() const {
    const wxString text = GetValue();
    return text.Strip(wxString::both).empty() || text == default_text;
}

void PlaceholderTextCtrl::apply_unfocus_rule() {
    if (GetValue().Strip(wxString::both).empty()) {
        ChangeValue(default_text);
        SetForegroundColour(kPlaceholderGrey);
    }
}

}  // namespace pemiko
