/*
 * Sets up the record and execute window tests on top of the editor fixture and gives them helpers
 * to pump events, tap the right Control key, leave the fail-safe corner, read labels and save
 * screenshots. SetUp writes the control settings before the editor fixture's SetUp builds the app
 * context, then makes an input synthesiser on the fixture clock and sends every banner into
 * `banners` instead of the screen. TearDown closes the editor first, then moves the pointer with
 * the synthesiser and only then drops it. wait_until is the event pump that every other waiting
 * helper relies on.
 */
#include "control_dialog_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/settings.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified
#include "platform/api/backend.h"

namespace pemiko::testing {

void ControlDialogTest::SetUp() {
    write_control_settings("Banners", "Append");
    EditorTest::SetUp();
    synth = make_input_synth(clock);
    synth->set_pause(0);
    // The pointer starts away from the fail-safe corner, at the middle of a 1920 by 1080 area.
    synth->move_to({960, 540}, 0);
    banners.clear();
    // Each banner is recorded rather than shown, e.g. title "Saved" and text "Done" become
    // "Saved|Done".
    selection->context().show_banner = [this](wxWindow*, const wxString& title, const wxString& text) {
        banners.push_back((title + "|" + text).ToStdString(wxConvUTF8));
    };
}

void ControlDialogTest::TearDown() {
    // A window still open in a failing test closes with the editor; nothing is left listening.
    EditorTest::TearDown();
    // leave_corner still needs the synthesiser, so the reset comes after it.
    leave_corner();
    synth.reset();
}

void ControlDialogTest::write_control_settings(const std::string& notifications,
                                               const std::string& record_method,
                                               const std::string& record_pause) {
    Settings settings = factory_settings();
    settings.set(setting_keys::kWorkflowFolder, workflow_dir().string());
    settings.set(setting_keys::kNotifications, notifications);
    settings.set(setting_keys::kRecordMethod, record_method);
    settings.set(setting_keys::kRecordPause, record_pause);
    use_settings(settings);
}

// Checks `done` after each pump and once more after the deadline, so a condition met during the
// last sleep still counts; with a predicate that is always false it is a plain pumping delay of
// `seconds`.
bool ControlDialogTest::wait_until(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pemiko::test::settle();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

void ControlDialogTest::press_right_control(int times) {
    for (int i = 0; i < times; ++i) {
        synth->key_tap("ctrl_r");
        // The windows get 0.1 s to handle each tap before the next one.
        wait_until([] { return false; }, 0.1);
    }
}

void ControlDialogTest::leave_corner() {
    // The fail-safe is one switch for every synthesiser of the process.
    synth->set_fail_safe(false);
    synth->move_to({960, 540}, 0);
    synth->set_fail_safe(true);
}

std::string ControlDialogTest::label(const wxStaticText* text) {
    return text->IsShown() ? text->GetLabel().ToStdString(wxConvUTF8) : "<hidden>";
}

void ControlDialogTest::capture(wxWindow* window, const std::string& name) {
    const char* folder = std::getenv("PEMIKO_SCREENSHOT_DIR");
    // Without the variable, nothing is captured and the import tool is never called.
    if (!folder) return;
    window->Raise();
    wait_until([] { return false; }, 0.5);
    // Adds 20 px on each side, e.g. a 400x300 window at (100, 50) gives the geometry
    // "440x340+80+30".
    const wxRect area = window->GetScreenRect().Inflate(20);
    const std::string geometry = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                                 std::to_string(area.x) + "+" + std::to_string(area.y);
    const std::string command =
        "import -window root -crop " + geometry + " '" + std::string(folder) + "/" + name + ".png'";
    // A nonzero exit fails the test and prints the command that was run.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace pemiko::testing
