/*
 * Builds the settings window as a scrolled column of framed sections and collapsible panes, each
 * widget seeded from a working copy of the imported settings. Every widget's change handler feeds
 * setting_change, which runs the change through the store and replaces the working copy, then
 * enables OK only while that copy differs from settings_as_imported. open_settings shows the
 * window modally, saves the copy on OK, hands the saved settings to the shared context and, when
 * needs_restart says so, asks whether to restart the selection window.
 */
#include "gui/settings_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/settings_changes.h"
#include "gui/char_validator.h"
#include "gui/editor_seam.h"
#include "gui/images.h"
#include "gui/native_look.h"
#include "gui/options_pane.h"
#include "gui/selection_frame.h"
#include "gui/window_fit.h"
#include "gui/workflow_operations.h"

namespace pemiko {

namespace keys = setting_keys;

namespace {

// Pixel spacings: the column's side margin, the border inside a framed box, the gap below each
// section, and the gap between a label and its widget.
constexpr int kMargin = 30;
constexpr int kBoxSpacing = 5;
constexpr int kSectionSpacing = 12;
constexpr int kLabelGap = 10;

// Setting values are UTF-8 std::string; these two convert between them and the toolkit's wxString.
wxString wx_text(std::string_view text) { return wxString::FromUTF8(std::string(text)); }
std::string std_text(const wxString& text) { return text.ToStdString(wxConvUTF8); }

// Integer settings come back in decimal and text settings as they are; any other alternative of
// SettingValue yields an empty string, which seeds a widget as blank.
wxString setting_as_text(const Settings& settings, std::string_view key) {
    const SettingValue value = settings.value(key);
    if (auto* integer = std::get_if<long long>(&value)) return wxString::Format("%lld", *integer);
    if (auto* text = std::get_if<std::string>(&value)) return wxString::FromUTF8(*text);
    return {};
}

// A label standing kLabelGap to the left of its widget, both vertically centred.
void add_labelled(wxWindow* parent, wxSizer* box, const wxString& label, wxWindow* widget) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kLabelGap);
    row->Add(widget, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(row, 0, wxALL, kBoxSpacing);
}

}  // namespace

// prompts_ is declared before store_, so it is constructed first and exists when settings_store_in
// receives it; the window itself is only made by Create after the members are built.
SettingsDialog::SettingsDialog(wxWindow* parent)
    : store_{settings_store_in(software_info_of(parent).data_directory, prompts_)} {
    Create(parent, wxID_ANY, "Settings", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
           "settings_frame");
    const SoftwareInfo& software_info = software_info_of(parent);
    apply_icon_and_white_background(this, software_info.icon);
    // A ProgramExit from the import (the user declined to pick a workflow folder) ends the
    // process; otherwise the imported values become both the working copy and the baseline that
    // decides whether OK is enabled.
    settings = or_end_program([&] { return import_settings(store_); });
    settings_as_imported = settings;

    // Scrolls when the open panes make the window taller than the screen: OK and Cancel stay in view.
    auto* panel = new wxScrolledWindow(this);
    // Kept so the sections, lay_out and every later refit parent to or measure the scrolled panel
    // rather than the dialog.
    panel_ = panel;
    panel->SetScrollRate(10, 10);
    panel->SetBackgroundColour(*wxWHITE);
    auto* column = new wxBoxSizer(wxVERTICAL);

    column->AddSpacer(15);
    column->Add(new wxStaticBitmap(panel, wxID_ANY,
                                   scaled_image(software_info.resource_directory + "settings.png", 120)),
                0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);
    // Sections are added top to bottom in this order; each helper seeds its widgets from settings,
    // so settings must already be imported here.
    add_folder_section(column);

    auto* selection_box = new wxStaticBoxSizer(wxVERTICAL, panel, "Workflow Selection");
    recent_workflows_box =
        add_choice(selection_box->GetStaticBox(), selection_box,
                   "Number of recent workflows displayed:", keys::kNumberOfRecentWorkflowsDisplayed);
    column->Add(selection_box, 0, wxEXPAND | wxBOTTOM, kSectionSpacing);

    auto* monitor_box = new wxStaticBoxSizer(wxVERTICAL, panel, "Mouse Monitor");
    freeze_box = add_choice(monitor_box->GetStaticBox(), monitor_box, "Freeze method:", keys::kFreezeMethod);
    column->Add(monitor_box, 0, wxEXPAND | wxBOTTOM, kSectionSpacing);

    add_editor_pane(column);

    wxStaticBoxSizer* record_box = add_pane(column, " Record Options", record_pane);
    record_options = create_record_options(record_box->GetStaticBox());
    set_record_options_from(record_options, settings);
    record_box->Add(record_options.row, 0, wxALL, kBoxSpacing);

    wxStaticBoxSizer* execute_box = add_pane(column, " Execute Options", execute_pane);
    execute_options = create_execute_options(execute_box->GetStaticBox());
    set_execute_options_from(execute_box->GetStaticBox(), settings);
    execute_box->Add(execute_options.sizer, 0, wxBOTTOM, 10);
    // Bound only after both option panels are seeded, so events raised while filling them from
    // settings never reach setting_change.
    bind_option_panels();

    // Last, because it needs every section in the column and installs the sizer that
    // set_workflow_folder_text checks for.
    lay_out(column);
}

void SettingsDialog::add_folder_section(wxSizer* column) {
    auto* folder_box = new wxStaticBoxSizer(wxHORIZONTAL, panel_, "Workflow Folder");
    wxWindow* folder_parent = folder_box->GetStaticBox();
    // The label is filled by set_workflow_folder_text below; the picker starts at the saved folder
    // and accepts only a folder that exists.
    workflow_folder_st = new wxStaticText(folder_parent, wxID_ANY, wxEmptyString);
    folder_picker =
        new wxDirPickerCtrl(folder_parent, wxID_ANY, wx_text(settings.workflow_folder), "Workflow folder",
                            wxDefaultPosition, wxDefaultSize, wxDIRP_DIR_MUST_EXIST);
    folder_box->Add(workflow_folder_st, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBoxSpacing);
    folder_box->AddSpacer(10);
    // The stretch spacer pushes the picker to the right edge of the box while the label stays
    // left.
    folder_box->AddStretchSpacer();
    folder_box->Add(folder_picker, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBoxSpacing);
    column->Add(folder_box, 0, wxEXPAND | wxBOTTOM, kSectionSpacing);
    set_workflow_folder_text();
    // The chosen path goes through setting_change like any other widget, which also refreshes the
    // label.
    folder_picker->Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        setting_change(keys::kWorkflowFolder, std_text(event.GetPath()));
    });
}

void SettingsDialog::add_editor_pane(wxSizer* column) {
    wxStaticBoxSizer* box = add_pane(column, " Editor", editor_pane);
    wxWindow* inner = box->GetStaticBox();
    hotkeys_box = add_choice(inner, box, "Number of hotkeys:", keys::kNumberOfHotkeys);
    large_lines_box = new wxTextCtrl(inner, wxID_ANY, setting_as_text(settings, keys::kLargeLinesNumber),
                                     wxDefaultPosition, wxSize(40, -1), wxTE_CENTRE,
                                     CharValidator("only_integer", inner), "Large lines number");
    // Three characters at most, typed through the integer-only validator.
    large_lines_box->SetMaxLength(3);
    // The toolkit's own padding would hide the third digit in 40 pixels.
    const int three_digits = large_lines_box->GetSizeFromTextSize(large_lines_box->GetTextExtent("000")).x;
    large_lines_box->SetMinSize(wxSize(std::max(40, three_digits), -1));
    // Each keystroke sends the whole current text, so partial values such as 1 and 15 on the way
    // to 150 are each passed to setting_change.
    large_lines_box->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        setting_change(keys::kLargeLinesNumber, std_text(event.GetString()));
    });
    add_labelled(inner, box, "Number of large number of lines to prompt warning:", large_lines_box);
    notifications_box = add_choice(inner, box, "Notifications:", keys::kNotifications);
}

void SettingsDialog::lay_out(wxSizer* column) {
    auto* centred = new wxBoxSizer(wxHORIZONTAL);
    centred->AddStretchSpacer();
    // Stretch spacers on both sides centre the column horizontally when the window is wider than
    // it; those in panel_sizer below do the same vertically.
    centred->Add(column, 0, wxLEFT | wxRIGHT, kMargin);
    centred->AddStretchSpacer();
    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel_sizer->AddStretchSpacer();
    panel_sizer->Add(centred, 0, wxEXPAND);
    panel_sizer->AddSpacer(15);
    panel_sizer->AddStretchSpacer();
    panel_->SetSizer(panel_sizer);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(panel_, 1, wxEXPAND);
    // The OK and Cancel row sits outside the scrolled panel so it stays in view; a null row from
    // the toolkit is simply left out.
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        outer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(outer);
    ok_button = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    // OK starts disabled because the working copy equals the baseline until a widget changes.
    if (ok_button) ok_button->Enable(false);

    // Sizes the dialog to its content within the display first, so centring and keeping it on
    // screen work with the final size.
    fit_within_display(this, panel_);
    CentreOnParent();
    keep_on_display(this);
}

wxStaticBoxSizer* SettingsDialog::add_pane(wxSizer* column, const wxString& title, wxCollapsiblePane*& pane) {
    const OptionsPane made =
        add_options_pane(panel_, column, title, [this] { fit_within_display(this, panel_); }, kSectionSpacing);
    pane = made.pane;
    // The header keeps its look when it loses the focus to a widget of its pane.
    pane->Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent&) {});
    return made.box;
}

wxComboBox* SettingsDialog::add_choice(wxWindow* parent, wxSizer* box, const wxString& label,
                                       std::string_view key) {
    wxArrayString choices;
    // Offers exactly the values setting_possibilities lists for key; the read-only style keeps
    // anything else from being entered, and the combo's name is the key itself.
    for (const std::string& option : setting_possibilities(key)) choices.Add(wxString::FromUTF8(option));
    auto* combo = new wxComboBox(parent, wxID_ANY, setting_as_text(settings, key), wxDefaultPosition,
                                 wxDefaultSize, choices, wxCB_READONLY, wxDefaultValidator, wx_text(key));
    // Selects the listed item equal to the current value; when none matches, no item is selected.
    combo->SetStringSelection(setting_as_text(settings, key));
    hide_text_caret(combo);
    // The lambda keeps the string_view, so the characters of key must outlive the combo.
    combo->Bind(wxEVT_COMBOBOX,
                [this, key](wxCommandEvent& event) { setting_change(key, std_text(event.GetString())); });
    add_labelled(parent, box, label, combo);
    return combo;
}

void SettingsDialog::bind_option_panels() {
    // The label of the chosen radio button is what is stored as the record pause setting, so each
    // label must be a valid value of that key.
    for (wxRadioButton* button :
         {record_options.no_pauses, record_options.all_pauses, record_options.pauses_over}) {
        button->Bind(wxEVT_RADIOBUTTON, [this, button](wxCommandEvent&) {
            setting_change(keys::kRecordPause, std_text(button->GetLabel()));
        });
    }
    record_options.some_sleep_thresh->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        setting_change(keys::kRecordPauseOverDuration, std_text(event.GetString()));
    });
    record_options.record_method->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent& event) {
        setting_change(keys::kRecordMethod, std_text(event.GetString()));
    });
    // Check boxes and text inputs of the execute panel pass their widget name as the setting key,
    // so each name must equal its key; a check box stores a bool, an input its text.
    for (wxCheckBox* box : {execute_options.checkbox_pause, execute_options.checkbox_mouse_dur,
                            execute_options.checkbox_type_interval}) {
        box->Bind(wxEVT_CHECKBOX, [this, box](wxCommandEvent& event) {
            setting_change(std_text(box->GetName()), event.IsChecked());
        });
    }
    for (wxTextCtrl* input : {execute_options.execute_pause_input, execute_options.execute_mouse_dur_input,
                              execute_options.execute_type_interval_input}) {
        input->Bind(wxEVT_TEXT, [this, input](wxCommandEvent& event) {
            setting_change(std_text(input->GetName()), std_text(event.GetString()));
        });
    }
}

// Replaces the working copy with what apply_setting_change returns, and a ProgramExit raised there
// ends the process. OK then shows whether anything differs from the baseline, so changing a value
// and changing it back disables OK again.
void SettingsDialog::setting_change(std::string_view key, SettingValue value) {
    settings = or_end_program([&] { return apply_setting_change(settings, key, std::move(value), store_); });
    if (key == keys::kWorkflowFolder) set_workflow_folder_text();
    if (ok_button) ok_button->Enable(settings != settings_as_imported);
}

// During construction lay_out has not yet set a sizer, so the first call, from add_folder_section,
// only fills the label and tooltip.
void SettingsDialog::set_workflow_folder_text() {
    const std::string& folder = settings.workflow_folder;
    workflow_folder_st->SetLabel(wxString::FromUTF8(workflow_folder_text(folder)));
    workflow_folder_st->SetToolTip(wxString::FromUTF8(folder));
    // A longer folder widens the picker too.
    if (GetSizer()) fit_within_display(this, panel_);
}

// The dialog is created on the heap and destroyed explicitly once it closes, before any restart,
// so a restart never runs while it is open.
void open_settings(wxFrame* window) {
    auto* dialog = new SettingsDialog(window);
    bool restart = false;
    if (dialog->ShowModal() == wxID_OK) {
        // before is read from the store again at OK time rather than taken from
        // settings_as_imported, so needs_restart compares what was stored just before saving with
        // what save_settings returned.
        const Settings before = or_end_program([&] { return import_settings(dialog->store()); });
        const Settings saved =
            or_end_program([&] { return save_settings(dialog->settings, dialog->store()); });
        // The saved values go to the shared context so the selection window and the windows it
        // opens read them.
        app_context_of(window)->settings = saved;
        if (needs_restart(before, saved)) {
            wxMessageDialog question(dialog, kRestartText, kRestartTitle, wxYES_NO | wxICON_WARNING);
            question.SetYesNoLabels("Restart", "Later");
            restart = question.ShowModal() == wxID_YES;
        }
    }
    dialog->Destroy();
    if (!restart) return;

    // From the editor a restart first needs close_window to succeed; when it returns false the
    // editor stays open and nothing restarts. From the selection window the restart is immediate,
    // and any other frame restarts nothing.
    if (window->GetName() == "edit_frame") {
        auto* editor = dynamic_cast<WorkflowEditor*>(window);
        if (!editor) return;
        SelectionFrame& selection = editor->parent;
        if (close_window(*editor)) selection.restart();
    } else if (auto* selection = dynamic_cast<SelectionFrame*>(window)) {
        selection->restart();
    }
}

}  // namespace pemiko
