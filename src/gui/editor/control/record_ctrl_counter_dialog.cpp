/*
 * Records keyboard and mouse actions between right-Control gestures and merges them into the open
 * workflow. The constructor builds the window and hands over the pause option the widgets show. It
 * then starts listening with both recording and pause recording on. Gesture messages reach
 * react_to: the countdown gestures hide the options, Start shows the recording messages, and Stop
 * shows the finish button. finish takes the lines the listener compiled, merges them into the
 * document with the chosen record method and closes the window. Each later change of a pause radio
 * button or of the threshold text is passed on at once.
 */
#include "gui/editor/control/record_ctrl_counter_dialog.h"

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
#include "gui/widget_helpers.h"

namespace pemiko {

RecordCtrlCounterDialog::RecordCtrlCounterDialog(EditFrame& editor, const wxString& caption)
    : CtrlCounterDialog(editor, caption, kRecordCounterDialogName, "Recording") {
    build_layout();
    // Runs before start_listening, so listening begins with the pause option the freshly loaded
    // widgets show.
    share_pause_option();
    start_listening({.listen_to_key = true,
                     .listen_to_mouse = true,
                     .recording = {.record = true, .record_pauses = true}});
}

void RecordCtrlCounterDialog::build_layout() {
    wxBoxSizer* column = begin_layout("record.png");

    directions_a =
        styled_text(this, wxString::FromUTF8("Start" + parent.software_info.start_stop_directions), 14);
    column->Add(directions_a, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);

    const OptionsPane pane = add_counter_options_pane(this, column, " Record Options");
    record_collpane = pane.pane;
    options = create_record_options(pane.box->GetStaticBox());
    // The widgets take their saved values before the handlers below are bound.
    set_record_options_from(options, settings);
    pane.box->Add(options.row, 0, wxALL, 5);
    // Any of the three pause buttons passes the whole option on again, threshold text included.
    for (wxRadioButton* button : {options.no_pauses, options.all_pauses, options.pauses_over})
        button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { share_pause_option(); });
    // Skip keeps the text event going to other handlers after the option is shared.
    options.some_sleep_thresh->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        share_pause_option();
        event.Skip();
    });

    countdown = make_countdown_row(this, wxString::FromUTF8(parent.workflow_name()));
    countdown_dark = countdown.dark;
    countdown_light = countdown.light;
    column->Add(countdown.row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 20);

    recording_message_a = styled_text(this, "Now recording clicks and keypresses", 13, kDarkRed);
    recording_message_a->Hide();
    column->Add(recording_message_a, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(5);
    recording_message_b = styled_text(this, "Left control key: record mouse position", 10, kDarkRed);
    recording_message_b->Hide();
    column->Add(recording_message_b, 0, wxALIGN_CENTER_HORIZONTAL);

    spacer_b = end_layout(column, [this] { finish(); });
}

void RecordCtrlCounterDialog::share_pause_option() {
    // pauses_over wins over all_pauses, which wins over NoPauses. The threshold text goes along
    // whichever button is chosen, so with only all_pauses ticked the option is AllPausesOver05 and
    // the text is still sent.
    const PauseOption option = options.pauses_over->GetValue()  ? PauseOption::PausesOver
                               : options.all_pauses->GetValue() ? PauseOption::AllPausesOver05
                                                                : PauseOption::NoPauses;
    owner_.set_pause(option, options.some_sleep_thresh->GetValue().ToStdString(wxConvUTF8));
}

void RecordCtrlCounterDialog::react_to(const ControlMessage& message) {
    // Only the gesture reaches this window: it starts no run.
    const auto* gesture = std::get_if<Gesture>(&message);
    if (!gesture) return;
    // Either countdown gesture only hides the options pane, so the options can no longer be
    // changed once the countdown runs.
    if (*gesture == Gesture::StartIn3 || *gesture == Gesture::StartIn3_2) {
        record_collpane->Hide();
    } else if (*gesture == Gesture::Start) {
        countdown_dark->SetForegroundColour(kDarkRed);
        // The directions switch from how to start to how to stop.
        directions_a->SetLabel(wxString::FromUTF8("Stop" + parent.software_info.start_stop_directions));
        directions_a->Show();
        recording_message_a->Show();
        recording_message_b->Show();
        record_collpane->Hide();
        show_banner_if_wanted(settings, this, "Recording started",
                              "Perform actions to record them in Pemiko");
    } else if (*gesture == Gesture::Stop) {
        directions_a->Hide();
        change_font(countdown_dark, 22);
        recording_message_a->Hide();
        recording_message_b->Hide();
        // Stop leaves the recorded lines with the listener until Finish is pressed.
        show_finish_button();
        done = true;
    }
}

void RecordCtrlCounterDialog::finish() {
    // With no listener, or when abort yields no value, recorded stays empty and the warning shows
    // instead of a merge.
    const std::vector<std::string> recorded =
        listener ? listener->abort().value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    if (!recorded.empty()) {
        const RecordMethod method = record_method_named(options.record_method->GetStringSelection().utf8_string());
        // follow brings the editor rows in line with the change report that the merge returns.
        parent.follow(parent.document.merge_recording(recorded, method));
    } else {
        wxMessageDialog warning(this, "No actions detected nor recorded.", "Warning", wxOK | wxICON_WARNING);
        warning.ShowModal();
    }
    // The window closes whether or not anything was merged.
    close_window();
}

// Closing lays the editor out again.
void RecordCtrlCounterDialog::on_closing() { parent.Layout(); }

void on_record(EditFrame& editor) {
    show_ctrl_counter_dialog([&editor] {
        return new RecordCtrlCounterDialog(editor, wxString::FromUTF8("Record - " + editor.workflow_name()));
    });
}

}  // namespace pemiko
