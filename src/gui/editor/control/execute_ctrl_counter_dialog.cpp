/*
 * Runs the editor's workflow from the execute control window. The constructor lays out the
 * directions, the speed options pane, a problem line, the countdown and the executing message; it
 * then announces itself by banner and starts a key-only listener. Listener gestures drive the
 * countdown. At Start, the options are read from the pane and, if valid, an ExecutionThread runs
 * the editor's lines; its RunOutcome comes back through the same queue. A Stop gesture, a run
 * outcome or closing the window aborts the run. Both end_run and refuse_run put the listener back
 * out of action, so three more presses can start a new run.
 */
#include "gui/editor/control/execute_ctrl_counter_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/execute_option_text.h"
#include "core/software_info.h"
#include "gui/editor/edit_frame.h"
#include "gui/widget_helpers.h"
#include "threads/variable_sources.h"

namespace pemiko {

namespace {

// Background of the option field whose value was refused.
const wxColour kProblemBackground(255, 225, 225);

std::string text_of(const wxTextCtrl* box) { return box->GetValue().ToStdString(wxConvUTF8); }

}  // namespace

ExecuteCtrlCounterDialog::ExecuteCtrlCounterDialog(EditFrame& editor, const wxString& caption)
    : CtrlCounterDialog(editor, caption, kExecuteCounterDialogName, "Executing") {
    build_layout();
    show_banner_if_wanted(settings, this, "Execution primed",
                          wxString::FromUTF8("Press right CTRL three times to trigger " +
                                             parent.workflow_name() + " execution"));
    // Listens to the keyboard only; the base class requires this to be the constructor's last
    // step, after the widgets exist.
    start_listening({.listen_to_key = true, .listen_to_mouse = false, .recording = {}});
}

ExecuteCtrlCounterDialog::~ExecuteCtrlCounterDialog() {
    // The base destructor stops listening again after this; stop_listening tolerates that.
    stop_listening();
    if (execution_thread) execution_thread->abort();
}

void ExecuteCtrlCounterDialog::build_layout() {
    wxBoxSizer* column = begin_layout("execute.png");

    const std::string& directions = parent.software_info.start_stop_directions;
    start_directions = styled_text(this, wxString::FromUTF8("Start" + directions), 14);
    column->Add(start_directions, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(10);
    stop_directions = styled_text(this, "Stop: Move the mouse to the upper-left screen corner", 14, kDarkRed);
    column->Add(stop_directions, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);

    const OptionsPane pane = add_counter_options_pane(this, column, " Execution Speed");
    execute_collpane = pane.pane;
    // The fields are built inside the pane's static box and start with the values from the
    // settings.
    options = create_execute_options(pane.box->GetStaticBox());
    set_execute_options_from(pane.box->GetStaticBox(), settings);
    pane.box->Add(options.sizer, 0, wxBOTTOM, 10);
    options_problem = styled_text(this, wxEmptyString, 10, kDarkRed);
    options_problem->Hide();
    column->Add(options_problem, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);

    // Before the first message, the countdown shows the workflow name.
    countdown = make_countdown_row(this, wxString::FromUTF8(parent.workflow_name()));
    column->Add(countdown.row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 10);

    executing_message = styled_text(this, "Now executing clicks and keypresses", 13, kDarkGreen);
    executing_message->Hide();
    column->Add(executing_message, 0, wxALIGN_CENTER_HORIZONTAL);

    end_layout(column, [this] { close_window(); });
}

void ExecuteCtrlCounterDialog::react_to(const ControlMessage& message) {
    // A FailSafe outcome ends the run with the fail-safe texts; every other outcome ends it as
    // completed.
    if (const auto* outcome = std::get_if<RunOutcome>(&message)) {
        end_run(*outcome == RunOutcome::FailSafe);
    } else {
        react_to_gesture(std::get<Gesture>(message));
    }
}

void ExecuteCtrlCounterDialog::react_to_gesture(Gesture gesture) {
    if (gesture == Gesture::StartIn3) {
        // StartIn3 undoes what a refused or ended run left behind: red italic text, the open pane,
        // the problem line and the Finish button.
        change_font(countdown.dark, 22);  // an earlier outcome may have left it italic
        countdown.dark->SetForegroundColour(*wxBLACK);
        execute_collpane->Hide();
        options_problem->Hide();
        finish_btn->Hide();
    } else if (gesture == Gesture::StartIn3_2) {
        execute_collpane->Hide();
    } else if (gesture == Gesture::Start) {
        countdown.dark->SetForegroundColour(kDarkGreen);
        executing_message->Show();
        // The result is not needed: a refused start has already updated the window in refuse_run.
        start_execution_thread();
    } else if (gesture == Gesture::Stop) {
        // A Stop gesture ends the run the same way as a normal completion.
        end_run(false);
    }
}

bool ExecuteCtrlCounterDialog::start_execution_thread() {
    for (wxTextCtrl* box : {options.execute_pause_input, options.execute_mouse_dur_input,
                            options.execute_type_interval_input}) {
        // Marks from an earlier refused start are cleared before the fields are read again.
        box->SetBackgroundColour(wxNullColour);
        box->UnsetToolTip();
    }
    ExecuteOptionTexts texts;
    texts.pause_checked = options.checkbox_pause->GetValue();
    texts.pause = text_of(options.execute_pause_input);
    texts.mouse_duration_checked = options.checkbox_mouse_dur->GetValue();
    texts.mouse_duration = text_of(options.execute_mouse_dur_input);
    texts.type_interval_checked = options.checkbox_type_interval->GetValue();
    texts.type_interval = text_of(options.execute_type_interval_input);
    const ExecuteOptionsReading reading = read_execute_options(texts);
    if (!reading.options) {
        // The field the reading names selects the box to mark: Pause, MouseDuration, or otherwise
        // the type interval.
        wxTextCtrl* box = reading.field == ExecuteOptionField::Pause ? options.execute_pause_input
                          : reading.field == ExecuteOptionField::MouseDuration
                              ? options.execute_mouse_dur_input
                              : options.execute_type_interval_input;
        refuse_run(reading.problem, box);
        return false;
    }
    execution_pause = reading.options->pause;
    execution_mouse_dur = reading.options->mouse_duration;
    execution_type_intrv = reading.options->type_interval;

    // The run's input is made on the first run and reused by later ones; it is separate from the
    // listener's.
    if (!run_input_) run_input_ = std::make_unique<DesktopInput>(backends_);
    // The run posts its outcome through its own poster, so it reaches react_to as a RunOutcome.
    execution_thread = std::make_unique<ExecutionThread>(
        run_input_->synth, parent.lines(),
        ExecutionOptions{.pause = execution_pause,
                         .mouse_duration = execution_mouse_dur,
                         .type_interval = execution_type_intrv},
        platform_variable_sources(run_input_->system),
        [post = message_poster()](RunOutcome outcome) { return post(outcome); }, run_input_->clock);
    execution_thread->start();
    return true;
}

void ExecuteCtrlCounterDialog::refuse_run(const std::string& problem, wxWindow* box) {
    // Nothing runs, so the gesture starts over: the next three presses start a run again.
    if (listener) listener->set_in_action(false);
    // The dark half carries the refusal message, so nothing can read as a countdown in progress.
    countdown.dark->SetLabel("Execution Not Started");
    change_font(countdown.dark, 22, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, kDarkRed);
    executing_message->Hide();
    execute_collpane->Show();
    // The pane reopens expanded, so the marked field is visible and can take the focus.
    execute_collpane->Expand();
    box->SetBackgroundColour(kProblemBackground);
    box->SetToolTip(wxString::FromUTF8(problem));
    box->SetFocus();
    options_problem->SetLabel(wxString::FromUTF8(problem));
    // Long problems wrap at 420 pixels instead of widening the window.
    options_problem->Wrap(420);
    options_problem->Show();
    spacer_a->Show();
    // The Finish button appears, but the focus stays on the refused field.
    finish_btn->Show();
}

void ExecuteCtrlCounterDialog::end_run(bool by_fail_safe) {
    // The thread is aborted even when it ended by itself, as when a RunOutcome arrives.
    if (execution_thread) execution_thread->abort();
    if (listener) listener->set_in_action(false);
    const wxString name = wxString::FromUTF8(parent.workflow_name());
    // After the fail-safe, the stop line stays and names the trigger; after a normal end, both
    // direction lines go and the font is reset.
    if (by_fail_safe) {
        start_directions->Hide();
        stop_directions->SetLabel("Top-Left Corner Failsafe Triggered");
        countdown.dark->SetLabel("Execution Stopped");
        change_font(countdown.dark, 22, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                    kDarkRed);
    } else {
        start_directions->Hide();
        stop_directions->Hide();
        change_font(countdown.dark, 22);
    }
    executing_message->Hide();
    show_finish_button();
    // read_message refits after react_to, and done makes that refit raise the window.
    done = true;
    if (by_fail_safe) {
        show_banner_if_wanted(settings, this, "Failsafe triggered", name + " execution has been halted");
    } else {
        show_banner_if_wanted(settings, this, "Execution completed", "Pemiko has completed " + name);
    }
}

void ExecuteCtrlCounterDialog::on_closing() {
    // The listener is already stopped here; the run is aborted before the window ends.
    if (execution_thread) execution_thread->abort();
}

void on_execute(EditFrame& editor) {
    // The window is modal; when it cannot be made, the error handler reports it instead.
    show_ctrl_counter_dialog([&editor] {
        return new ExecuteCtrlCounterDialog(editor,
                                            wxString::FromUTF8("Execute - " + editor.workflow_name()));
    });
}

}  // namespace pemiko
