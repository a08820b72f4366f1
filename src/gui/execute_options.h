#pragma once
// The execute-options panel: pause between commands, mouse command duration and the interval
// between typed characters, each a check box and a text box named after its settings key. Shown by
// the execute control dialog and the settings window.

class wxBoxSizer;
class wxCheckBox;
class wxTextCtrl;
class wxWindow;

namespace pemiko {

class Settings;

struct ExecuteOptions {
    wxBoxSizer* sizer = nullptr;
    wxCheckBox* checkbox_pause = nullptr;
    wxTextCtrl* execute_pause_input = nullptr;
    wxCheckBox* checkbox_mouse_dur = nullptr;
    wxTextCtrl* execute_mouse_dur_input = nullptr;
    wxCheckBox* checkbox_type_interval = nullptr;
    wxTextCtrl* execute_type_interval_input = nullptr;
};

// Builds the rows in `panel`, empty until set_execute_options_from, and returns them; the caller
// adds `sizer` to its own layout.
ExecuteOptions create_execute_options(wxWindow* panel);

// Sets the six widgets (found by their names under `window`) from `settings`.
void set_execute_options_from(wxWindow* window, const Settings& settings);

}  // namespace pemiko
