// The execute window under Xvfb: the right-Control gesture starts a real run that types into a
// text field, the same gesture or the upper-left corner stops it, and nothing stays held.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <chrono>
#include <iostream>

#include "control_dialog_fixture.h"
#include "desktop_text_field.h"
#include "gui/editor/control/execute_ctrl_counter_dialog.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified
#include "layout_checks.h"
#include "platform/trace/trace_input_synth.h"

namespace pemiko::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a desktop text field for runs to type into; field_at is the centre of the
// rectangle passed for it, 1400 + 400 / 2 and 900 + 100 / 2, so a workflow's click there lands in
// the field.
class ExecuteDialogTest : public ControlDialogTest {
protected:
    void SetUp() override {
        ControlDialogTest::SetUp();
        field = std::make_unique<DesktopTextField>(1400, 900, 400, 100);
        field_at = "(1500, 950)";
    }
    void TearDown() override {
        // Closes a dialog a test left open before the field and the base fixture go away, so a run
        // still going is ended while its editor exists.
        if (dialog) dialog->Close();
        dialog = nullptr;
        field.reset();
        ControlDialogTest::TearDown();
    }

    ExecuteCtrlCounterDialog& open_dialog(const Lines& lines) {
        open(lines);
        // The dialog is created, shown and settled before its options are set, so the quick values
        // below replace whatever the dialog loaded.
        dialog = new ExecuteCtrlCounterDialog(*editor, "Execute - Test");
        dialog->Show();
        pemiko::test::settle();
        // Quick runs: the user may set the boxes before the countdown.
        dialog->options.checkbox_pause->SetValue(true);
        // A 0.02 s pause between commands and no mouse duration keep each run short.
        dialog->options.execute_pause_input->ChangeValue("0.02");
        dialog->options.checkbox_mouse_dur->SetValue(false);
        give_keyboard_focus_at(1500, 950);  // showing the window took the keyboard
        return *dialog;
    }

    std::string dark() const { return label(dialog->countdown.dark); }
    std::string field_text() const { return field->text(); }

    bool start_run() {
        press_right_control();
        // True once the dark label reads "Executing", meaning the countdown finished and the run
        // began; false when wait_until gives up.
        return wait_until([&] { return dark() == "Executing"; });
    }

    // Reset to nullptr after every explicit Close so TearDown does not close the same dialog
    // again.
    ExecuteCtrlCounterDialog* dialog = nullptr;
    std::unique_ptr<DesktopTextField> field;
    std::string field_at;
};

TEST_F(ExecuteDialogTest, OpensArmedWithItsDirectionsAndOptions) {
    ExecuteCtrlCounterDialog& d = open_dialog({"Type:x"});
    EXPECT_EQ(d.GetTitle(), "Execute - Test");
    EXPECT_EQ(label(d.start_directions), "Start: Press the right control key 3 times");
    EXPECT_EQ(label(d.stop_directions), "Stop: Move the mouse to the upper-left screen corner");
    EXPECT_EQ(d.stop_directions->GetForegroundColour(), kDarkRed);
    // Wide enough for its directions before the options open.
    pemiko::test::wait_until_framed(&d);
    EXPECT_TRUE(pemiko::test::text_shows_whole(d.start_directions)) << d.start_directions->GetSize().x;
    EXPECT_TRUE(pemiko::test::text_shows_whole(d.stop_directions)) << d.stop_directions->GetSize().x;
    EXPECT_TRUE(d.execute_collpane->IsCollapsed());
    for (const char* name :
         {"Execute pause between commands checked", "Execute pause between commands",
          "Execute mouse command duration checked", "Execute mouse command duration",
          "Interval between text character outputs checked", "Interval between text character outputs"})
        EXPECT_TRUE(d.FindWindow(name)) << name;
    // Before any gesture the countdown is hidden, the finish button is not shown and done is
    // false.
    EXPECT_EQ(dark(), "<hidden>");
    EXPECT_FALSE(d.finish_btn->IsShown());
    EXPECT_FALSE(d.done);
    // Opening the dialog posts exactly one banner, recorded as title and body joined by "|".
    EXPECT_EQ(banners, Lines{"Execution primed|Press right CTRL three times to trigger Test execution"});
    capture(&d, "execute_dialog_armed");
    // The options pane is expanded and the dialog refitted so the second capture shows the
    // options.
    d.execute_collpane->Expand();
    d.Layout();
    d.Fit();
    capture(&d, "execute_dialog_options");
}

TEST_F(ExecuteDialogTest, AGoneWorkflowFolderAsksNothingAndKeepsTheOptions) {
    open({"Type:x"});
    Settings settings = factory_settings();
    // The settings are changed after the editor opens and before the dialog is built, so the
    // dialog reads the missing folder and the 0.75 s pause.
    settings.set(setting_keys::kWorkflowFolder, (workflow_dir() / "gone").string());
    settings.set(setting_keys::kExecutePauseBetweenCommands, 0.75);
    use_settings(settings);
    // The folder question (and its Exit, which ended the program) would be an unexpected dialog.
    pemiko::test::expecting_no_dialog([&] {
        dialog = new ExecuteCtrlCounterDialog(*editor, "Execute - Test");
        dialog->Show();
        pemiko::test::settle();
    });
    // The pause from the settings reaches the options box even though the folder is gone.
    EXPECT_EQ(dialog->options.execute_pause_input->GetValue(), "0.75");
}

TEST_F(ExecuteDialogTest, TheGestureRunsTheWorkflowIntoATextFieldAndRunsItAgain) {
    open_dialog({"Left-mouse click at " + field_at, "Type:hello"});
    dialog->options.checkbox_type_interval->SetValue(true);
    dialog->options.execute_type_interval_input->ChangeValue("0.01");
    press_right_control(1);
    // One press starts the countdown: "3" is in the dark label and " 2 1" still light; each
    // further press moves the next number across, and two more start the run.
    ASSERT_TRUE(wait_until([&] { return dark() == "Executing in 3"; }));
    EXPECT_EQ(label(dialog->countdown.light), " 2 1");
    // The options pane is hidden once the countdown starts.
    EXPECT_FALSE(dialog->execute_collpane->IsShown());
    press_right_control(2);
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
    wait_until([&] { return field_text() == "hello"; }, 3);  // the typed keys may still be on their way
    EXPECT_EQ(field_text(), "hello");
    // The run took its values from the options: the 0.02 s pause set by open_dialog, the 0.01 s
    // type interval ticked here and 0 for the unticked mouse duration.
    EXPECT_DOUBLE_EQ(dialog->execution_pause, 0.02);
    EXPECT_DOUBLE_EQ(dialog->execution_type_intrv, 0.01);
    EXPECT_DOUBLE_EQ(dialog->execution_mouse_dur, 0);
    EXPECT_TRUE(dialog->done);
    EXPECT_TRUE(dialog->finish_btn->IsShown());
    EXPECT_FALSE(dialog->executing_message->IsShown());
    EXPECT_EQ(label(dialog->start_directions), "<hidden>");
    EXPECT_EQ(banners.back(), "Execution completed|Pemiko has completed Test");
    capture(dialog, "execute_dialog_finished");

    // Armed again: the same gesture runs the workflow once more from its first line.
    ASSERT_TRUE(start_run());
    give_keyboard_focus_at(1500, 950);  // a finished window comes to the front with every message
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
    wait_until([&] { return field_text() == "hellohello"; }, 3);
    EXPECT_EQ(field_text(), "hellohello");
    // After two runs neither a key nor a mouse button is left held.
    EXPECT_FALSE(any_key_or_button_held());
}

TEST_F(ExecuteDialogTest, TheRunGoesThroughTheSynthesiserTheContextHandsIt) {
    auto typed = std::make_shared<std::string>();
    // The context's synthesiser factory is replaced by one building a trace synthesiser that
    // collects the text of each Type event, so the run's typing ends up in the string rather than
    // on the desktop.
    selection->context().backends.synthesiser = [typed](Clock& clock) -> std::unique_ptr<InputSynth> {
        auto trace = std::make_unique<TraceInputSynth>(clock);
        trace->set_sink([typed](const TraceEvent& event) {
            if (event.op == TraceEvent::Op::Type) *typed += event.text;
        });
        return trace;
    };
    open_dialog({"Type:hello"});
    ASSERT_TRUE(start_run());
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
    EXPECT_EQ(*typed, "hello");
    EXPECT_EQ(field_text(), "") << "nothing reached the desktop";
}

// Holds Shift and the left button, then taps End until stopped.
Lines endless_workflow(const std::string& field_at) {
    return {"Left-mouse press at " + field_at,
            "Key shift press",
            "Loop forever {",
            "Key end tap",
            "Wait 0.02",
            "}"};
}

TEST_F(ExecuteDialogTest, TheGestureStopsARunAndReleasesWhatItHeld) {
    open_dialog(endless_workflow(field_at));
    ASSERT_TRUE(start_run());
    EXPECT_TRUE(dialog->executing_message->IsShown());
    EXPECT_EQ(dialog->countdown.dark->GetForegroundColour(), kDarkGreen);
    // Waits until something is really held, so the release checked after the stop is meaningful.
    ASSERT_TRUE(wait_until([] { return any_key_or_button_held(); }, 3));
    press_right_control(1);
    // The stop is counted down like the start, and the run keeps going while the countdown is not
    // finished.
    ASSERT_TRUE(wait_until([&] { return dark() == "Stopping in 3"; }));
    EXPECT_TRUE(dialog->execution_thread && !dialog->execution_thread->finished());
    press_right_control(2);
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
    ASSERT_TRUE(wait_until([&] { return dialog->execution_thread->finished(); }, 3));
    EXPECT_FALSE(any_key_or_button_held());
    EXPECT_FALSE(dialog->listener->in_action());

    // A second triple press runs again with a new engine.
    const ExecutionThread* first = dialog->execution_thread.get();
    ASSERT_TRUE(start_run());
    EXPECT_NE(dialog->execution_thread.get(), first);
    press_right_control();
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
}

// The stop must not wait for the facility pause (1 s by default) that the interrupted Type line
// sets back on its way out: the window shows the outcome at once.
TEST_F(ExecuteDialogTest, TheGestureStopsATypingRunAtOnceWhateverThePause) {
    std::string digits;
    // 300 digits cycling through 0 to 9, so any dropped or repeated character breaks the prefix
    // check below.
    for (int i = 0; i < 300; ++i) digits += static_cast<char>('0' + i % 10);
    open_dialog(
        {"Left-mouse click at " + field_at, "Type:" + digits, "Loop forever {", "Type:L", "Wait 0.3", "}"});
    // With a 0.02 s interval the 300 digits take about 6 s, so the stop arrives while this Type
    // line is still typing.
    dialog->options.execute_pause_input->ChangeValue("1.0");
    dialog->options.checkbox_mouse_dur->SetValue(true);
    dialog->options.execute_mouse_dur_input->ChangeValue("0.5");
    dialog->options.checkbox_type_interval->SetValue(true);
    dialog->options.execute_type_interval_input->ChangeValue("0.02");
    ASSERT_TRUE(start_run());
    // Sixty characters at 0.02 s each means about 1.2 s of typing before the stop taps.
    ASSERT_TRUE(wait_until([&] { return field_text().size() >= 60; }, 10)) << field_text();
    // The taps go straight to XTest: a synthesiser here would wait the run's pause after each.
    for (int tap = 0; tap < 2; ++tap) {
        tap_right_control_directly();
        // A condition that is never true turns wait_until into a 0.1 s pause between taps.
        wait_until([] { return false; }, 0.1);
    }
    ASSERT_TRUE(wait_until([&] { return dark() == "Stopping in 3 2"; })) << dark();
    // Timing starts at the last tap, the one that completes the stop.
    const auto pressed = std::chrono::steady_clock::now();
    tap_right_control_directly();
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; }, 30)) << dark();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    std::cout << "stop gesture to \"Completed!\" shown: " << seconds * 1000 << " ms\n";
    EXPECT_LT(seconds, 1.0) << "the stop waited for a facility pause";
    ASSERT_TRUE(wait_until([&] { return dialog->execution_thread->finished(); }, 3));
    const std::string typed = field_text();
    // The run was cut off mid-line: the field holds a proper prefix of the digits, and the loop's
    // "L" never came.
    EXPECT_LT(typed.size(), digits.size());
    EXPECT_EQ(typed, digits.substr(0, typed.size()));
    EXPECT_FALSE(any_key_or_button_held());
}

TEST_F(ExecuteDialogTest, TheUpperLeftCornerStopsARun) {
    struct Case {
        const char* notifications;
        Lines banners_after_start;
    };
    // With banner notifications the failsafe adds its own banner after the priming one; with
    // Windows no banner is recorded at all.
    const Case cases[] = {
        {"Banners",
         {"Execution primed|Press right CTRL three times to trigger Test execution",
          "Failsafe triggered|Test execution has been halted"}},
        {"Windows", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notifications);
        // Written before the dialog opens so it reads the notifications choice; the banners of the
        // previous case are cleared next.
        write_control_settings(c.notifications, "Append");
        banners.clear();
        open_dialog(endless_workflow(field_at));
        ASSERT_TRUE(start_run());
        ASSERT_TRUE(wait_until([] { return any_key_or_button_held(); }, 3));
        // Moves the pointer to the corner at once, with duration 0.
        synth->move_to({0, 0}, 0);
        ASSERT_TRUE(wait_until([&] { return dark() == "Execution Stopped"; })) << dark();
        EXPECT_EQ(label(dialog->stop_directions), "Top-Left Corner Failsafe Triggered");
        EXPECT_EQ(label(dialog->start_directions), "<hidden>");
        EXPECT_EQ(dialog->countdown.dark->GetForegroundColour(), kDarkRed);
        EXPECT_EQ(dialog->countdown.dark->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
        EXPECT_TRUE(dialog->finish_btn->IsShown());
        EXPECT_TRUE(dialog->done);
        ASSERT_TRUE(wait_until([&] { return dialog->execution_thread->finished(); }, 3));
        EXPECT_FALSE(any_key_or_button_held());
        EXPECT_EQ(banners, c.banners_after_start);
        capture(dialog, "execute_dialog_failsafe");
        // Moves off the corner before the dialog and editor are closed, so the next case begins
        // from a fresh open.
        leave_corner();
        dialog->Close();
        dialog = nullptr;
        pemiko::test::settle();
        close_editor();
    }
}

// A ticked mouse duration whose text is not a number makes the gesture refuse to start: no thread
// is made, the listener stays idle, and the options pane opens expanded with the problem named.
TEST_F(ExecuteDialogTest, ATickedBoxWithoutANumberStartsNothingAndSaysWhatToFix) {
    open_dialog({"Left-mouse click at " + field_at, "Type:ok"});
    dialog->options.checkbox_mouse_dur->SetValue(true);
    dialog->options.execute_mouse_dur_input->ChangeValue("quick");
    press_right_control();
    ASSERT_TRUE(wait_until([&] { return dark() == "Execution Not Started"; })) << dark();
    EXPECT_FALSE(dialog->execution_thread);
    EXPECT_FALSE(dialog->listener->in_action());
    EXPECT_TRUE(dialog->execute_collpane->IsShown());
    EXPECT_TRUE(dialog->execute_collpane->IsExpanded());
    EXPECT_THAT(label(dialog->options_problem), ::testing::StartsWith("Mouse command duration: \"quick\""));
    EXPECT_TRUE(dialog->finish_btn->IsShown());
    EXPECT_EQ(field_text(), "");
    capture(dialog, "execute_dialog_refused");

    // Fixed, the next gesture runs.
    dialog->options.execute_mouse_dur_input->ChangeValue("0");
    give_keyboard_focus_at(1500, 950);  // the refusal focused the box to fix
    ASSERT_TRUE(start_run());
    // Once a run starts, the problem label is hidden again.
    EXPECT_EQ(label(dialog->options_problem), "<hidden>");
    ASSERT_TRUE(wait_until([&] { return dark() == "Completed!"; })) << dark();
    wait_until([&] { return field_text() == "ok"; }, 3);
    EXPECT_EQ(field_text(), "ok");
}

TEST_F(ExecuteDialogTest, ClosingWithoutARunOrWithoutAnEngineIsQuiet) {
    open_dialog({"Type:x"});
    // A stop message with no engine ever started ends nothing and shows the outcome.
    dialog->read_message(Gesture::Stop);
    EXPECT_EQ(dark(), "Completed!");
    dialog->Close();
    dialog = nullptr;
    pemiko::test::settle();
    // After closing, no window of the dialog's name is left.
    EXPECT_FALSE(wxWindow::FindWindowByName(kExecuteCounterDialogName));
}

TEST_F(ExecuteDialogTest, ClosingDuringARunStopsItAndReleasesWhatItHeld) {
    open_dialog(endless_workflow(field_at));
    ASSERT_TRUE(start_run());
    ASSERT_TRUE(wait_until([] { return any_key_or_button_held(); }, 3));
    dialog->Close();
    dialog = nullptr;
    // Closing mid-run alone must release the held button and shift within 3 s.
    EXPECT_TRUE(wait_until([] { return !any_key_or_button_held(); }, 3));
}

TEST_F(ExecuteDialogTest, TheModalWindowOpensFromTheEditorAndClosesByItsButton) {
    open({"Type:x"});
    bool seen = false;
    // on_execute shows the dialog modally and does not return until it closes; the queued call
    // runs inside that modal loop, finds the dialog by name, notes that it is modal and closes it,
    // so seen is true only if both held.
    wxTheApp->CallAfter([&] {
        auto* d =
            dynamic_cast<ExecuteCtrlCounterDialog*>(wxWindow::FindWindowByName(kExecuteCounterDialogName));
        seen = d && d->IsModal();
        if (d) d->close_window();
    });
    on_execute(*editor);
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace pemiko::testing
