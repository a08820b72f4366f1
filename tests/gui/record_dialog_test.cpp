// The record window under Xvfb: real key presses and clicks, seen by its listener, end up as
// workflow lines in the editor.

#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "control_dialog_fixture.h"
#include "gui/editor/control/record_ctrl_counter_dialog.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified
#include "layout_checks.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

// Opens the workflow and then creates and shows the record dialog on the editor. dialog points at
// that window until finishing or the close box destroys it, and is then set back to null.
class RecordDialogTest : public ControlDialogTest {
protected:
    RecordCtrlCounterDialog& open_dialog(const Lines& lines) {
        open(lines);
        dialog = new RecordCtrlCounterDialog(*editor, "Record - Test");
        dialog->Show();
        pemiko::test::settle();
        return *dialog;
    }

    // One stretch: the start gesture, typing and a click on the bare desktop, the stop gesture.
    void record_typing_and_a_click() {
        press_right_control();
        // The dialog switches to its recording state once the start gesture is seen.
        ASSERT_TRUE(wait_until([&] { return label(dialog->countdown_dark) == "Recording"; }))
            << label(dialog->countdown_dark);
        EXPECT_EQ(dialog->countdown_dark->GetForegroundColour(), kDarkRed);
        EXPECT_EQ(label(dialog->directions_a), "Stop: Press the right control key 3 times");
        EXPECT_TRUE(dialog->recording_message_a->IsShown());
        EXPECT_TRUE(dialog->recording_message_b->IsShown());
        EXPECT_FALSE(dialog->record_collpane->IsShown());
        capture(dialog, "record_dialog_recording");
        synth->type_text("ab", 0);
        synth->click({1900, 1060}, 0, MouseButton::Left, 1);
        // The predicate is never true, so this is a pause of 0.2 seconds that lets the click reach
        // the listener before the stop gesture.
        wait_until([] { return false; }, 0.2);
        press_right_control();
        ASSERT_TRUE(wait_until([&] { return label(dialog->countdown_dark) == "Completed!"; }))
            << label(dialog->countdown_dark);
        EXPECT_EQ(label(dialog->countdown_light), "<hidden>");
        EXPECT_EQ(label(dialog->directions_a), "<hidden>");
        EXPECT_FALSE(dialog->recording_message_a->IsShown());
        EXPECT_TRUE(dialog->finish_btn->IsShown());
        // done is set once the stop gesture has ended the stretch.
        EXPECT_TRUE(dialog->done);
        capture(dialog, "record_dialog_finished");
    }

    // Sends the button event straight to finish_btn's handler instead of clicking with the
    // pointer.
    void click_finish() {
        wxCommandEvent click(wxEVT_BUTTON, dialog->finish_btn->GetId());
        click.SetEventObject(dialog->finish_btn);
        dialog->finish_btn->GetEventHandler()->ProcessEvent(click);
        dialog = nullptr;  // destroyed by finishing
        pemiko::test::settle();
    }

    RecordCtrlCounterDialog* dialog = nullptr;
};

// The lines one stretch produces: the typed "ab" and the left click at 1900,1060.
const Lines kRecorded = {"Type:ab", "Left-mouse click at (1900, 1060)"};

TEST_F(RecordDialogTest, OpensArmedWithTheOptionsOfTheSettings) {
    write_control_settings("Windows", "Overwrite", "Pauses over");
    RecordCtrlCounterDialog& d = open_dialog({"Type:x"});
    EXPECT_EQ(d.GetName(), "record_counter_dialog");
    EXPECT_EQ(d.GetTitle(), "Record - Test");
    EXPECT_EQ(label(d.directions_a), "Start: Press the right control key 3 times");
    // Wide enough for its directions before the options open.
    pemiko::test::wait_until_framed(&d);
    EXPECT_TRUE(pemiko::test::text_shows_whole(d.directions_a)) << d.directions_a->GetSize().x;
    EXPECT_TRUE(d.record_collpane->IsShown());
    EXPECT_TRUE(d.record_collpane->IsCollapsed());
    EXPECT_TRUE(d.options.pauses_over->GetValue());
    EXPECT_EQ(d.options.record_method->GetStringSelection(), "Overwrite");
    EXPECT_EQ(d.options.some_sleep_thresh->GetName(), "some_sleep_thresh");
    // The countdown labels, the recording message and the finish button stay hidden until
    // recording starts.
    for (wxWindow* hidden :
         {static_cast<wxWindow*>(d.countdown_dark), static_cast<wxWindow*>(d.countdown_light),
          static_cast<wxWindow*>(d.recording_message_a), static_cast<wxWindow*>(d.finish_btn)})
        EXPECT_FALSE(hidden->IsShown()) << hidden->GetLabel();
    capture(&d, "record_dialog_armed");
    // Expanding the options and refitting the dialog brings the options into the second capture.
    d.record_collpane->Expand();
    d.Layout();
    d.Fit();
    capture(&d, "record_dialog_options");
    d.Close();
    pemiko::test::settle();
}

TEST_F(RecordDialogTest, FinishMergesTheRecordingAsTheMethodSays) {
    struct Case {
        const char* method;
        Lines before;
        Lines after;
    };
    // Append puts the recording after the existing lines. Overwrite replaces all of them.
    const Case cases[] = {
        {"Append",
         {"Loop 2 times {", "Type:x", "}"},
         {"Loop 2 times {", "Type:x", "}", kRecorded[0], kRecorded[1]}},
        {"Overwrite", {"Type:x", "Wait 1", "Type:y"}, kRecorded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        write_control_settings("Banners", c.method);
        open_dialog(c.before);
        record_typing_and_a_click();
        // With banners, the start of a recording shows one banner, whose title and text are joined
        // by "|". The list is cleared so the next case starts empty.
        EXPECT_EQ(banners, Lines{"Recording started|Perform actions to record them in Pemiko"});
        banners.clear();
        click_finish();
        EXPECT_EQ(editor->lines(), c.after);
        EXPECT_EQ(editor->built_positions(), rows_up_to(c.after.size()));
        close_editor();
    }
}

// Two stretches are merged into one recording, appended in order. With the Windows setting no
// banner is shown.
TEST_F(RecordDialogTest, SeveralStretchesMakeOneRecordingAndNoBannerWithWindows) {
    write_control_settings("Windows", "Overwrite");
    open_dialog({"Type:x"});
    record_typing_and_a_click();
    record_typing_and_a_click();
    EXPECT_TRUE(dialog->finish_btn->IsShown());
    click_finish();
    EXPECT_EQ(editor->lines(), (Lines{"Type:ab", "Left-mouse click at (1900, 1060)", "Type:ab",
                                      "Left-mouse click at (1900, 1060)"}));
    EXPECT_TRUE(banners.empty());
}

// The close box destroys the dialog without writing, so the workflow keeps its one line.
TEST_F(RecordDialogTest, TheCloseBoxDiscardsTheRecording) {
    open_dialog({"Type:x"});
    record_typing_and_a_click();
    dialog->Close();
    dialog = nullptr;
    pemiko::test::settle();
    EXPECT_EQ(editor->lines(), Lines{"Type:x"});
}

TEST_F(RecordDialogTest, NothingRecordedWarnsAndLeavesTheWorkflow) {
    open_dialog({"Type:x"});
    // Six presses start and stop recording with nothing in between. Finish then warns, and the
    // workflow stays unchanged.
    press_right_control(6);
    ASSERT_TRUE(wait_until([&] { return label(dialog->countdown_dark) == "Completed!"; }));
    wxTEST_DIALOG(click_finish(),
                  pemiko::test::ExpectMessage("Warning", wxID_OK, "No actions detected nor recorded."));
    EXPECT_EQ(editor->lines(), Lines{"Type:x"});
}

// Moving the key table aside makes opening the dialog fail. The error message is answered Cancel,
// and the file is put back before the check so the tests after this one find it again.
TEST_F(RecordDialogTest, AMissingKeyTableKeepsTheWindowShutAndReachesTheErrorHandler) {
    const auto table = data_dir() / "ctrl_keys_ref.csv";
    const auto aside = data_dir() / "ctrl_keys_ref.aside";
    std::filesystem::rename(table, aside);
    open({"Type:x"});
    wxTEST_DIALOG(on_record(*editor),
                  pemiko::test::ExpectMessage("An Error Occurred", wxID_CANCEL, "ctrl_keys_ref.csv"));
    std::filesystem::rename(aside, table);
    EXPECT_FALSE(wxWindow::FindWindowByName("record_counter_dialog"));
}

}  // namespace
}  // namespace pemiko::testing
