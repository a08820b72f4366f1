/*
 * Records input for the editor. The constructor starts a listener thread whose messages come back
 * as ResultEvents on the GUI thread, and each message moves the layout from countdown to recording
 * to completion. Finish aborts the listener to collect the recorded lines, then overwrites or
 * appends the editor's lines with them. The pause option is pushed to the listener's owner
 * whenever its widgets change. Closing shuts the mailbox before aborting the listener, so no new
 * events reach a dialog that is going away.
 */
#include "gui/record_ctrl_counter_dialog.h"

#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/software_info.h"
#include "gui/editor/edit_frame.h"
#include "gui/exception_handler.h"
#include "gui/images.h"
#include "gui/settings_prompts.h"
#include "gui/widget_helpers.h"
#include "platform/api/backend.h"

namespace pemiko {

// thread_event_id is declared before mailbox_, so it is already set when the mailbox is built with
// it; reordering those members would give the mailbox an unset event type.
RecordCtrlCounterDialog::RecordCtrlCounterDialog(EditFrame& editor, const wxString& caption)
    : wxDialog(&editor, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               wxString::FromUTF8(std::string(kRecordDialogName))),
      parent(editor),
      settings(load_settings(editor.software_info.data_directory)),
      thread_event_id(wxNewEventType()),
      mailbox_(this, thread_event_id) {
    build_layout();
    // The owner gets the pause option loaded from settings before the listener thread is created
    // with that owner.
    share_pause_option();

    // wxNewEventType gave this dialog its own event type, so only the listener's messages reach
    // this handler.
    Bind(wxEventTypeTag<ResultEvent>(thread_event_id), &RecordCtrlCounterDialog::read_thread_event_input,
         this);
    listener_thread = std::make_unique<ListenerThread>(
        owner_, make_global_listener(), input_.listener_services(mailbox_.poster()),
        parent.software_info.data_directory,
        ListenerThread::Options{.listen_to_key = true, .listen_to_mouse = true, .record = true});
    listener_thread->start();
    listener_thread->wait_until_listening();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { close_window(); });
}

RecordCtrlCounterDialog::~RecordCtrlCounterDialog() {
    // Once the mailbox is closed, later posts from the listener return false instead of queueing
    // events to a dialog being destroyed; abort then stops the thread.
    mailbox_.close();
    if (listener_thread) listener_thread->abort();
    // The listener uses the owner and input below; it goes first.
    listener_thread.reset();
}

void RecordCtrlCounterDialog::build_layout() {
    const SoftwareInfo& info = parent.software_info;
    apply_icon_and_white_background(this, info.icon);

    auto* column = new wxBoxSizer(wxVERTICAL);
    add_counter_picture(this, column, info.data_directory + "record.png");

    directions_a = styled_text(this, wxString::FromUTF8("Start" + info.start_stop_directions), 14);
    column->Add(directions_a, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);

    record_collpane = make_options_pane(this, " Record Options");
    {
        wxWindow* pane = record_collpane->GetPane();
        auto* box = new wxStaticBoxSizer(wxVERTICAL, pane, wxEmptyString);
        options = create_record_options(box->GetStaticBox());
        set_record_options_from(options, settings);
        box->Add(options.row, 0, wxALL, 5);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(box, 0, wxEXPAND | wxALL, 5);
        pane->SetSizer(sizer);
    }
    column->Add(record_collpane, 0, wxEXPAND);
    // Each change of pause choice or threshold goes to the owner at once, so recording uses what
    // the widgets show.
    for (wxRadioButton* button : {options.no_pauses, options.all_pauses, options.pauses_over})
        button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { share_pause_option(); });
    options.some_sleep_thresh->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        share_pause_option();
        event.Skip();
    });

    countdown = make_countdown_row(this, wxString::FromUTF8(parent.workflow_name));
    countdown_dark = countdown.dark;
    countdown_light = countdown.light;
    column->Add(countdown.row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 20);

    recording_message_a = styled_text(this, "Now recording clicks and keypresses", 13, kDarkRed);
    // The recording lines, the spacer and the Finish button start hidden; read_thread_event_input
    // shows them as the listener's messages arrive.
    recording_message_a->Hide();
    column->Add(recording_message_a, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(5);
    recording_message_b = styled_text(this, "Left control key: record mouse position", 10, kDarkRed);
    recording_message_b->Hide();
    column->Add(recording_message_b, 0, wxALIGN_CENTER_HORIZONTAL);

    spacer_a = styled_text(this, wxEmptyString, 5);
    spacer_a->Hide();
    column->Add(spacer_a);

    finish_btn = new wxButton(this, wxID_ANY, "Finish");
    finish_btn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { finish(); });
    finish_btn->Hide();
    column->Add(finish_btn, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 100);
    finish_btn->SetFocus();
    spacer_b = styled_text(this, wxEmptyString, 20);
    column->Add(spacer_b);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, 50);
    SetSizer(outer);
    Fit();
    CentreOnParent();
}

void RecordCtrlCounterDialog::share_pause_option() {
    // pauses_over takes precedence over all_pauses, and NoPauses is used when neither of those two
    // is checked.
    const PauseOption option = options.pauses_over->GetValue()  ? PauseOption::PausesOver
                               : options.all_pauses->GetValue() ? PauseOption::AllPausesOver05
                                                                : PauseOption::NoPauses;
    // The threshold is passed as the text typed, unparsed.
    owner_.set_pause(option, options.some_sleep_thresh->GetValue().ToStdString(wxConvUTF8));
}

void RecordCtrlCounterDialog::read_thread_event_input(ResultEvent& event) {
    // Events already queued before close_window ran are dropped here, because closing the mailbox
    // stops only new posts.
    if (closed_) return;
    const std::string& message = event.text();
    show_countdown(countdown, message, "Recording");
    // Messages are matched as exact strings; any other text only updates the countdown row through
    // show_countdown.
    if (message == "Action in 3" || message == "Action in 3 2") {
        record_collpane->Hide();
    } else if (message == "Action") {
        countdown_dark->SetForegroundColour(kDarkRed);
        directions_a->SetLabel(wxString::FromUTF8("Stop" + parent.software_info.start_stop_directions));
        directions_a->Show();
        recording_message_a->Show();
        recording_message_b->Show();
        record_collpane->Hide();
        show_banner_if_wanted(settings, this, "Recording started",
                              "Perform actions to record them in Pemiko");
    } else if (message == "Completed!") {
        directions_a->Hide();
        change_font(countdown_dark, 22);
        recording_message_a->Hide();
        recording_message_b->Hide();
        spacer_a->Show();
        finish_btn->Show();
        done = true;
    }
    refit_counter_window(this, done);
}

void RecordCtrlCounterDialog::finish() {
    // abort hands back the recorded lines or nothing; with no listener or no result, the list is
    // empty and only the warning is shown.
    const std::vector<std::string> recorded =
        listener_thread ? listener_thread->abort().value_or(std::vector<std::string>{})
                        : std::vector<std::string>{};
    if (!recorded.empty()) {
        // The method is read from the radio box label, so "Overwrite" must match the label in
        // create_record_options; any other selection appends.
        if (options.record_method->GetStringSelection() == "Overwrite") {
            parent.lines = recorded;
        } else {
            parent.lines.insert(parent.lines.end(), recorded.begin(), recorded.end());
        }
        parent.create_edit_panel();
    } else {
        wxMessageDialog warning(this, "No actions detected nor recorded.", "Warning", wxOK | wxICON_WARNING);
        warning.ShowModal();
    }
    close_window();
}

void RecordCtrlCounterDialog::close_window() {
    // Both Finish and the close event lead here; the flag makes every call after the first do
    // nothing.
    if (closed_) return;
    closed_ = true;
    mailbox_.close();
    if (listener_thread) listener_thread->abort();
    parent.Layout();
    // on_record shows the dialog modally, so EndModal returns control there and on_record destroys
    // it; Destroy covers a modeless use.
    if (IsModal()) {
        EndModal(wxID_CLOSE);
    } else {
        Destroy();
    }
}

void on_record(EditFrame& editor) {
    RecordCtrlCounterDialog* dialog = nullptr;
    try {
        dialog = new RecordCtrlCounterDialog(editor, wxString::FromUTF8("Record - " + editor.workflow_name));
    } catch (...) {
        handle_current_exception();
        return;
    }
    dialog->ShowModal();
    dialog->Destroy();
}

}  // namespace pemiko
