#pragma once
// File, Settings: all fifteen settings in one modal window. The window keeps a validated working
// copy, enables OK only while it differs from the settings it opened with, saves on OK and offers a
// restart when a setting changed that windows read only when they open.

#include <wx/collpane.h>  // not declared ahead: on Windows the name is a macro
#include <wx/dialog.h>

#include <string>
#include <string_view>

#include "core/settings.h"
#include "gui/execute_options.h"
#include "gui/record_options.h"
#include "gui/settings_prompts.h"

class wxButton;
class wxComboBox;
class wxDirPickerCtrl;
class wxFrame;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

namespace pemiko {

class SettingsDialog : public wxDialog {
public:
    explicit SettingsDialog(wxWindow* parent);

    // Called by every widget when the user changes it.
    void setting_change(std::string_view key, SettingValue value);
    void set_workflow_folder_text();

    const SettingsStore& store() const { return store_; }

    Settings settings;
    Settings settings_as_imported;
    wxStaticText* workflow_folder_st = nullptr;

    wxDirPickerCtrl* folder_picker = nullptr;
    wxComboBox* recent_workflows_box = nullptr;
    wxComboBox* freeze_box = nullptr;
    wxComboBox* hotkeys_box = nullptr;
    wxTextCtrl* large_lines_box = nullptr;
    wxComboBox* notifications_box = nullptr;
    wxCollapsiblePane* editor_pane = nullptr;
    wxCollapsiblePane* record_pane = nullptr;
    wxCollapsiblePane* execute_pane = nullptr;
    RecordOptions record_options;
    ExecuteOptions execute_options;
    wxButton* ok_button = nullptr;

private:
    void add_folder_section(wxSizer* column);
    void add_editor_pane(wxSizer* column);
    // A collapsible pane in `column` holding one framed box, returned for the pane's widgets.
    wxStaticBoxSizer* add_pane(wxSizer* column, const wxString& title, wxCollapsiblePane*& pane);
    void lay_out(wxSizer* column);
    wxComboBox* add_choice(wxWindow* parent, wxSizer* box, const wxString& label, std::string_view key);
    void bind_option_panels();

    wxWindow* panel_ = nullptr;  // scrolls what does not fit on the screen
    GuiSettingsPrompts prompts_;
    SettingsStore store_;
};

// Shows the settings window for `window` (the selection window or the editor).
void open_settings(wxFrame* window);

inline constexpr const char* kRestartTitle = "Restart Pemiko to apply changes";
inline constexpr const char* kRestartText = "Pemiko may need to be restarted for changes to be fully applied";

}  // namespace pemiko
