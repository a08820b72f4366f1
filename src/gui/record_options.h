#pragma once
// The record-options panel: the pause between recorded actions and the record method. Shown by the
// record control dialog and the settings window; the caller chooses the radio button and method.

class wxBoxSizer;
class wxRadioBox;
class wxRadioButton;
class wxTextCtrl;
class wxWindow;

namespace pemiko {

class Settings;

struct RecordOptions {
    wxBoxSizer* row = nullptr;
    wxRadioButton* no_pauses = nullptr;
    wxRadioButton* all_pauses = nullptr;
    wxRadioButton* pauses_over = nullptr;
    wxTextCtrl* some_sleep_thresh = nullptr;
    wxRadioBox* record_method = nullptr;
};

// Builds the panel in `panel`, empty until set_record_options_from.
RecordOptions create_record_options(wxWindow* panel);

// Selects the radio button labelled as "Record pause", writes "Record pause over duration" into the
// threshold box and selects "Record method".
void set_record_options_from(const RecordOptions& options, const Settings& settings);

}  // namespace pemiko
