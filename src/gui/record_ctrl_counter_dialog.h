#pragma once
// The window that records the user's keyboard and mouse between two right-Control gestures and
// merges the compiled lines into the open workflow on "Finish".

#include <wx/dialog.h>

#include <memory>

#include "core/settings.h"
#include "gui/ctrl_counter_parts.h"
#include "gui/record_options.h"
#include "gui/result_event.h"
#include "threads/listener_thread.h"

class wxButton;
class wxCollapsiblePane;
class wxStaticText;

namespace pemiko {

class EditFrame;

class RecordCtrlCounterDialog : public wxDialog {
public:
    // Starts listening; throws when the key table or the listener is missing.
    RecordCtrlCounterDialog(EditFrame& parent, const wxString& caption);
    ~RecordCtrlCounterDialog() override;

    void read_thread_event_input(ResultEvent& event);
    void finish();
    void close_window();

    EditFrame& parent;
    bool done = false;
    const Settings settings;
    const wxEventType thread_event_id;
    std::unique_ptr<ListenerThread> listener_thread;

    wxStaticText* directions_a = nullptr;
    wxCollapsiblePane* record_collpane = nullptr;
    RecordOptions options;
    CountdownRow countdown;
    wxStaticText* countdown_dark = nullptr;
    wxStaticText* countdown_light = nullptr;
    wxStaticText* recording_message_a = nullptr;
    wxStaticText* recording_message_b = nullptr;
    wxStaticText* spacer_a = nullptr;
    wxStaticText* spacer_b = nullptr;
    wxButton* finish_btn = nullptr;

private:
    void build_layout();
    // Hands the listener the pause option as the widgets show it now.
    void share_pause_option();

    CounterListenerOwner owner_{std::string(kRecordDialogName)};
    ResultMailbox mailbox_;
    DesktopInput input_;
    bool closed_ = false;
};

// The editor's Record button: the dialog, shown modally, then destroyed.
void on_record(EditFrame& editor);

}  // namespace pemiko
