#pragma once
// Small helpers shared by every window: fonts and colours, flicker-free labels, status-bar help
// and tooltips, widget lookup inside an editor row, Tab navigation.

#include <wx/colour.h>
#include <wx/font.h>

#include <optional>
#include <string>

class wxWindow;
class wxSizer;
class wxStaticText;
class wxKeyEvent;
class wxString;

namespace pemiko {

void change_font(wxWindow* widget, int size = 9, wxFontFamily family = wxFONTFAMILY_DEFAULT,
                 wxFontStyle style = wxFONTSTYLE_NORMAL, wxFontWeight weight = wxFONTWEIGHT_NORMAL,
                 std::optional<wxColour> color = std::nullopt);

// A label that does not flicker when the rows around it are laid out again.
wxStaticText* non_flickering_static_text(wxWindow* parent, const wxString& label);

// A non-empty `status` is shown, after three spaces, in `parent`'s status bar while the pointer
// is over the widget; a non-empty `tooltip` becomes the widget's tooltip.
void config_status_and_tooltip(wxWindow* parent, wxWindow* widget, const wxString& status,
                               const wxString& tooltip);

// The result of looking a widget up by name in one editor row.
struct MatchingWidget {
    wxWindow* widget = nullptr;
    std::string error;  // "No matching widgets with name '<name>'" when there is none
    explicit operator bool() const { return widget != nullptr; }
};

// The direct child window of the row named `name`. Two such windows are a program fault and
// throw std::logic_error.
MatchingWidget matching_widget_in_edit_row(wxSizer* sizer, const std::string& name);

// Key-down handler for text boxes and buttons: Tab (with or without Shift) moves the focus to
// the next control. The event always goes on.
void textctrl_tab_trigger_nav(wxKeyEvent& event);

}  // namespace pemiko
