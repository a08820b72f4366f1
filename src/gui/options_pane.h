#pragma once
// A collapsed pane with a framed box inside: how the settings window and the record and execute
// windows show their options.

#include <wx/collpane.h>  // not declared ahead: on Windows the name is a macro

#include <functional>

class wxSizer;
class wxStaticBoxSizer;
class wxString;
class wxWindow;

namespace pemiko {

struct OptionsPane {
    wxCollapsiblePane* pane = nullptr;
    wxStaticBoxSizer* box = nullptr;  // the options go in here
};

// Adds the pane, titled `label`, to `column` with `space_below` pixels under it; `on_toggle` runs
// after it opens or closes (the window refits itself).
OptionsPane add_options_pane(wxWindow* parent, wxSizer* column, const wxString& label,
                             std::function<void()> on_toggle, int space_below = 0);

}  // namespace pemiko
