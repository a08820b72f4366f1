#pragma once
// The window that arms a run of the open workflow: three presses of the right Control key count
// down and start it, three more stop it, and so does the pointer in the upper-left corner.

#include <wx/collpane.h>  // not declared ahead: on Windows the name is a macro
#include <memory>
#include <string>

#include "gui/editor/control/ctrl_counter_dialog.h"
#include "gui/execute_options.h"
#include "threads/execution_thread.h"

class wxStaticText;

namespace pemiko {

inline constexpr const char* kExecuteCounterDialogName = "execute_counter_dialog";

class ExecuteCtrlCounterDialog : public CtrlCounterDialog {
public:
    // Starts listening for the gesture; throws when the key table or the listener is missing.
    ExecuteCtrlCounterDialog(EditFrame& parent, const wxString& caption);
    ~ExecuteCtrlCounterDialog() override;

    // Reads the option boxes and starts a run; false (and the problem shown) when a ticked box
    // holds no usable number.
    bool start_execution_thread();

    std::unique_ptr<ExecutionThread> execution_thread;
    double execution_pause = 0.01;
    double execution_mouse_dur = 0;
    double execution_type_intrv = 0;

    wxStaticText* start_directions = nullptr;
    wxStaticText* stop_directions = nullptr;
    wxCollapsiblePane* execute_collpane = nullptr;
    ExecuteOptions options;
    wxStaticText* options_problem = nullptr;
    wxStaticText* executing_message = nullptr;

private:
    void build_layout();
    void react_to(const ControlMessage& message) override;
    void react_to_gesture(Gesture gesture);
    void on_closing() override;
    void end_run(bool by_fail_safe);
    void refuse_run(const std::string& problem, wxWindow* box);

    std::unique_ptr<DesktopInput> run_input_;
};

// The editor's Execute button: the dialog, shown modally, then destroyed.
void on_execute(EditFrame& editor);

}  // namespace pemiko
