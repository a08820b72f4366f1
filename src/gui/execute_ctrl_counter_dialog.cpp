/*
 * A dialog that waits for the right-CTRL gesture, counts down, and then runs the editor's lines
 * with the speed options set in its panel. A listener thread, and later an execution thread, both
 * get mailbox_'s poster; their text messages arrive as ResultEvents in read_thread_event_input.
 * That method updates the countdown, starts the execution thread on "Action", and ends the run on
 * completion or failsafe. close_window and the destructor close the mailbox and abort both
 * threads.
 */
#include "gui/execute_ctrl_counter_dialog.h"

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
#include "gui/exception_handler.h"
#include "gui/images.h"
#include "gui/settings_prompts.h"
#include "gui/widget_helpers.h"
#include "platform/api/backend.h"
#include "threads/variable_sources.h"

namespace pemiko {

namespace {

// Background for the option box that failed to parse; the next attempt clears it again.
const wxColour kProblemBackground(255, 225, 225);

std::string text_of(const wxTextCtrl* box) { return box->GetValue().ToStdString(wxConvUTF8); }

}  // namespace

// Loads the settings and builds the layout before the listener starts, so the options are in place
// before any message arrives.
ExecuteCtrlCounterDialog::ExecuteCtrlCounterDialog(EditFrame& editor, const wxString& caption)
    : wxDialog(&editor, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               kExecuteCounterDialogName),
      parent(editor),
      settings(load_settings(editor.software_info.data_directory)),
      thread_event_id(wxNewEventType()),
      mailbox_(this, thread_event_id) {
    build_layout(caption);
    show_banner_if_wanted(
        settings, this, "Execution primed",
        wxString::FromUTF8("Press right CTRL three times to trigger " + parent.workflow_name + " execution"));

    // thread_event_id is a new event type made for this dialog, and mailbox_ posts under it.
    // Binding it before the listener starts means no early message goes unhandled.
    Bind(wxEventTypeTag<ResultEvent>(thread_event_id), &ExecuteCtrlCounterDialog::read_thread_event_input,
         this);
    listener_thread = std::make_unique<ListenerThread>(
        owner_, make_global_listener(), listener_input_.listener_services(mailbox_.poster()),
        parent.software_info.data_directory,
        ListenerThread::Options{.listen_to_key = true, .listen_to_mouse = false, .record = false});
    listener_thread->start();
    // Blocks until the listener is listening, so the gesture can be caught as soon as the dialog
    // is shown.
    listener_thread->wait_until_listening();
    // Every close goes through close_window, which ends a modal dialog with EndModal instead of
    // destroying it while ShowModal is still running.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { close_window(); });
}

ExecuteCtrlCounterDialog::~ExecuteCtrlCounterDialog() {
    mailbox_.close();
    if (listener_thread) listener_thread->abort();
    if (execution_thread) execution_thread->abort();
    // The listener uses the owner and input below; it goes first.
    listener_thread.reset();
}

void ExecuteCtrlCounterDialog::build_layout(const wxString&) {
    const SoftwareInfo& info = parent.software_info;
    apply_icon_and_white_background(this, info.icon);

    auto* column = new wxBoxSizer(wxVERTICAL);
    add_counter_picture(this, column, info.data_directory + "execute.png");

    start_directions = styled_text(this, wxString::FromUTF8("Start" + info.start_stop_directions), 14);
    column->Add(start_directions, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(10);
    stop_directions = styled_text(this, "Stop: Move the mouse to the upper-left screen corner", 14, kDarkRed);
    column->Add(stop_directions, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);

    execute_collpane = make_options_pane(this, " Execution Speed");
    {
        wxWindow* pane = execute_collpane->GetPane();
        auto* box = new wxStaticBoxSizer(wxVERTICAL, pane, wxEmptyString);
        // set_execute_options_from fills the new option controls from the loaded settings before
        // any run reads them.
        options = create_execute_options(box->GetStaticBox(), true);
        set_execute_options_from(box->GetStaticBox(), settings);
        box->Add(options.sizer, 0, wxBOTTOM, 10);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(box, 0, wxEXPAND | wxALL, 5);
        pane->SetSizer(sizer);
    }
    column->Add(execute_collpane, 0, wxEXPAND);
    options_problem = styled_text(this, wxEmptyString, 10, kDarkRed);
    // Hidden until refuse_run has a problem to show. executing_message, spacer_a and finish_btn
    // also start hidden and are shown as the run goes on.
    options_problem->Hide();
    column->Add(options_problem, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);

    const wxString name = wxString::FromUTF8(parent.workflow_name);
    countdown = make_countdown_row(this, name);
    column->Add(countdown.row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 10);

    executing_message = styled_text(this, "Now executing clicks and keypresses", 13, kDarkGreen);
    executing_message->Hide();
    column->Add(executing_message, 0, wxALIGN_CENTER_HORIZONTAL);

    spacer_a = styled_text(this, wxEmptyString, 5);
    spacer_a->Hide();
    column->Add(spacer_a);

    finish_btn = new wxButton(this, wxID_ANY, "Finish");
    finish_btn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { close_window(); });
    finish_btn->Hide();
    column->Add(finish_btn, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 100);
    finish_btn->SetFocus();
    column->Add(styled_text(this, wxEmptyString, 20));

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, 50);
    SetSizer(outer);
    Fit();
    CentreOnParent();
}

void ExecuteCtrlCounterDialog::read_thread_event_input(ResultEvent& event) {
    // Messages that arrive after close_window are dropped.
    if (closed_) return;
    const std::string& message = event.text();
    // Every message updates the countdown first, and the branches then adjust the rest of the
    // dialog. "Action in 3" begins a new countdown, so it undoes what a refused or finished run
    // left showing.
    show_countdown(countdown, message, "Executing");
    if (message == "Action in 3") {
        change_font(countdown.dark, 22);  // an earlier outcome may have left it italic
        countdown.dark->SetForegroundColour(*wxBLACK);
        execute_collpane->Hide();
        options_problem->Hide();
        finish_btn->Hide();
    } else if (message == "Action in 3 2") {
        execute_collpane->Hide();
    } else if (message == "Action") {
        countdown.dark->SetForegroundColour(kDarkGreen);
        executing_message->Show();
        // The options are read only now, so a bad value is reported when the countdown ends, not
        // when the dialog opens.
        start_execution_thread();
    } else if (message == "Completed!") {
        end_run(false);
    } else if (message == "Failsafe triggered") {
        end_run(true);
    }
    // The window is refitted after every message, with done as end_run left it.
    refit_counter_window(this, done);
}

bool ExecuteCtrlCounterDialog::start_execution_thread() {
    // Clears the marks of an earlier refused attempt before the options are read again.
    for (wxTextCtrl* box : {options.execute_pause_input, options.execute_mouse_dur_input,
                            options.execute_type_interval_input}) {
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
    // reading.field names the option that failed: Pause maps to the pause box, MouseDuration to
    // the mouse-duration box, and any other field to the type-interval box.
    if (!reading.options) {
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

    // The desktop input is made once and kept for later runs in this dialog.
    if (!run_input_) run_input_ = std::make_unique<DesktopInput>();
    // The thread gets the editor's current lines and the same poster as the listener.
    execution_thread = std::make_unique<ExecutionThread>(
        run_input_->synth, parent.lines,
        ExecutionOptions{.pause = execution_pause,
                         .mouse_duration = execution_mouse_dur,
                         .type_interval = execution_type_intrv},
        platform_variable_sources(run_input_->system), mailbox_.poster(), run_input_->clock);
    execution_thread->start();
    return true;
}

void ExecuteCtrlCounterDialog::refuse_run(const std::string& problem, wxWindow* box) {
    // Nothing runs, so the gesture starts over: the next three presses start a run again.
    if (listener_thread) listener_thread->set_in_action(false);
    countdown.dark->SetLabel("Execution Not Started");
    change_font(countdown.dark, 22, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, kDarkRed);
    executing_message->Hide();
    execute_collpane->Show();
    execute_collpane->Expand();
    box->SetBackgroundColour(kProblemBackground);
    box->SetToolTip(wxString::FromUTF8(problem));
    box->SetFocus();
    options_problem->SetLabel(wxString::FromUTF8(problem));
    options_problem->Wrap(420);
    options_problem->Show();
    spacer_a->Show();
    finish_btn->Show();
}

void ExecuteCtrlCounterDialog::end_run(bool by_fail_safe) {
    // Either ending aborts the execution thread and re-arms the listener, so three more presses
    // can start another run.
    if (execution_thread) execution_thread->abort();
    if (listener_thread) listener_thread->set_in_action(false);
    const wxString name = wxString::FromUTF8(parent.workflow_name);
    // A failsafe stop keeps the stop label, now naming the failsafe, and shows an italic red
    // status. A completed run hides both direction labels.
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
    spacer_a->Show();
    finish_btn->Show();
    // Marks the run as ended for refit_counter_window.
    done = true;
    if (by_fail_safe) {
        show_banner_if_wanted(settings, this, "Failsafe triggered", name + " execution has been halted");
    } else {
        show_banner_if_wanted(settings, this, "Execution completed", "Pemiko has completed " + name);
    }
}

void ExecuteCtrlCounterDialog::close_window() {
    // Guarded so that a second close, such as Finish followed by the close box, does nothing.
    if (closed_) return;
    closed_ = true;
    mailbox_.close();
    if (listener_thread) listener_thread->abort();
    if (execution_thread) execution_thread->abort();
    // on_execute shows the dialog with ShowModal, so here the dialog only ends its modal loop and
    // on_execute destroys it.
    if (IsModal()) {
        EndModal(wxID_CLOSE);
    } else {
        Destroy();
    }
}

void on_execute(EditFrame& editor) {
    ExecuteCtrlCounterDialog* dialog = nullptr;
    // Any exception from the constructor goes to the error dialog, and no execute dialog is shown.
    try {
        dialog =
            new ExecuteCtrlCounterDialog(editor, wxString::FromUTF8("Execute - " + editor.workflow_name));
    } catch (...) {
        handle_current_exception();
        return;
    }
    dialog->ShowModal();
    // Destroyed after ShowModal returns, because close_window only ended the modal loop.
    dialog->Destroy();
}

}  // namespace pemiko
