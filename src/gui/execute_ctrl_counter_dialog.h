#pragma once
// The window that arms a run of the open workflow: three presses of the right Control key count
// down and start it, three more stop it, and so does the pointer in the upper-left corner.

#include <wx/dialog.h>

#include <memory>
#include <string>

#include "core/settings.h"
#include "gui/ctrl_counter_parts.h"
#include "gui/execute_options.h"
#include "gui/result_event.h"
#include "threads/execution_thread.h"
#include "threads/listener_thread.h"

class wxButton;
class wxCollapsiblePane;
class wxStaticText;

namespace pemiko {

class EditFrame;

inline constexpr const char* kExecuteCounterDialogName = "execute_counter_dialog";

class ExecuteCtrlCounterDialog : public wxDialog {
public:
    // Starts listening for the gesture; throws when the key table or the listener is missing.
    ExecuteCtrlCounterDialog(EditFrame& parent, const wxString& caption);
    ~ExecuteCtrlCounterDialog() override;

    void read_thread_event_input(ResultEvent& event);
    // Reads the option boxes and starts a run; false (and the problem shown) when a ticked box
    // holds no usable number.
    bool start_execution_thread();
    void close_window();

    EditFrame& parent;
    const Settings settings;
    bool done = false;
    const wxEventType thread_event_id;
    std::unique_ptr<ListenerThread> listener_thread;
    std::unique_ptr<ExecutionThread> execution_thread;
    double execution_pause = 0.01;
    double execution_mouse_dur = 0;
    double execution_type_intrv = 0;

    wxStaticText* start_directions = nullptr;
    wxStaticText* stop_directions = nullptr;
    wxCollapsiblePane* execute_collpane = nullptr;
    ExecuteOptions options;
    wxStaticText* options_problem = nullptr;
    CountdownRow countdown;
    wxStaticText* executing_message = nullptr;
    wxStaticText* spacer_a = nullptr;
    wxButton* finish_btn = nullptr;

private:
    void build_layout(const wxString& caption);
    void end_run(bool by_fail_safe);
    void refuse_run(const std::string& problem, wxWindow* box);

    CounterListenerOwner owner_{kExecuteCounterDialogName};
    ResultMailbox mailbox_;
    DesktopInput listener_input_;
    std::unique_ptr<DesktopInput> run_input_;
    bool closed_ = false;
};

// The editor's Execute button: the dialog, shown modally, then destroyed.
void on_execute(EditFrame& editor);

}  // namespace pemiko
