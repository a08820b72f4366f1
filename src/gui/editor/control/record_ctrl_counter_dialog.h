#pragma once
// The window that records the user's keyboard and mouse between two right-Control gestures and
// merges the compiled lines into the open workflow on "Finish".

#include <wx/collpane.h>  // not declared ahead: on Windows the name is a macro
#include <string>

#include "gui/editor/control/ctrl_counter_dialog.h"
#include "gui/record_options.h"

class wxStaticText;

namespace pemiko {

inline constexpr const char* kRecordCounterDialogName = "record_counter_dialog";

class RecordCtrlCounterDialog : public CtrlCounterDialog {
public:
    // Starts listening; throws when the key table or the listener is missing.
    RecordCtrlCounterDialog(EditFrame& parent, const wxString& caption);

    void finish();

    wxStaticText* directions_a = nullptr;
    wxCollapsiblePane* record_collpane = nullptr;
    RecordOptions options;
    wxStaticText* countdown_dark = nullptr;
    wxStaticText* countdown_light = nullptr;
    wxStaticText* recording_message_a = nullptr;
    wxStaticText* recording_message_b = nullptr;
    wxStaticText* spacer_b = nullptr;

private:
    void build_layout();
    void react_to(const ControlMessage& message) override;
    void on_closing() override;
    // Hands the listener the pause option as the widgets show it now.
    void share_pause_option();
};

// The editor's Record button: the dialog, shown modally, then destroyed.
void on_record(EditFrame& editor);

}  // namespace pemiko
