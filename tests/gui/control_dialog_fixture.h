#pragma once
// The record and execute windows on a real X server: an editor to own them, the real keyboard and
// pointer to drive them (XTest, seen by the windows' RECORD listener), and the banners they show.

#include <wx/stattext.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor_fixture.h"
#include "gui/editor/control/ctrl_counter_parts.h"
#include "platform/api/clock.h"
#include "platform/api/input_synth.h"

namespace pemiko::testing {

class ControlDialogTest : public EditorTest {
public:
    // Hands the keyboard to the top-level window at that screen point as a user's click would:
    // without a window manager nobody hands it to a new window, and a window manager hands it
    // only to windows that a user acted on.
    static void give_keyboard_focus_at(int x, int y);

protected:
    void SetUp() override;
    void TearDown() override;

    // Rewrites the settings file the windows read when they open.
    static void write_control_settings(const std::string& notifications, const std::string& record_method,
                                       const std::string& record_pause = "No pauses");

    // Pumps the toolkit's events until `done` holds or `seconds` pass; false on time-out.
    static bool wait_until(const std::function<bool()>& done, double seconds = 10);
    // Taps the right Control key `times` times, the way a user does it.
    void press_right_control(int times = 3);
    // One tap of the right Control key straight through XTest, without the facility pause that
    // a synthesiser of this process waits after it (a run may have set that pause long).
    static void tap_right_control_directly();
    // Moves the pointer out of the fail-safe corner; the fail-safe stays on for the runs.
    void leave_corner();
    static std::string label(const wxStaticText* text);
    // With PEMIKO_SCREENSHOT_DIR set, saves the screen area of `window` there as `<name>.png`.
    static void capture(wxWindow* window, const std::string& name);
    // Whether any key of the keyboard or any pointer button is down on the X server.
    static bool any_key_or_button_held();

    SteadyClock clock;
    std::unique_ptr<InputSynth> synth;
    std::vector<std::string> banners;  // "title|text" of every banner shown
};

}  // namespace pemiko::testing
