/*
 * Drives the mouse monitor window with synthetic pointer moves, clicks and key taps, then checks
 * the live coordinates, the frozen history rows and the window's own behaviour. open_monitor
 * writes the settings with the chosen freeze method, creates the selection window and opens the
 * monitor through on_mouse_monitor. It then fetches the monitor from the context's single-instance
 * slot. Synthetic input arrives asynchronously, so each check polls with wait_for. That helper
 * runs the event loop until a condition holds or five seconds pass. The points used lie near
 * 1800,1000 so that clicks land outside the test's windows.
 */
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <chrono>
#include <thread>

#include "core/mouse_monitor_text.h"
#include "gui/mouse_monitor_frame.h"
#include "gui_test_support.h"
#include "platform/api/backend.h"
#include "platform/api/clock.h"

namespace pemiko::test {
namespace {

// The real monitor on the X server, with XTest standing in for the user's hand.
class MouseMonitorTest : public ShellTest {
protected:
    // The settings file is written before the selection window and the monitor are created, so
    // they start with the freeze method given here.
    MouseMonitorFrame* open_monitor(const std::string& freeze_method) {
        write_file(data / "settings.json", "{\n    \"Workflow folder\": " + json_path(workflows) +
                                               ",\n    \"Freeze method\": \"" + freeze_method + "\"\n}");
        selection = new SelectionFrame(context);
        settle();
        on_mouse_monitor(selection);
        // A null result means the slot holds no MouseMonitorFrame. EXPECT is used because ASSERT
        // cannot appear in a function that returns a value, and callers ASSERT on the returned
        // pointer.
        auto* monitor = dynamic_cast<MouseMonitorFrame*>(context->single_instance_windows.mouse_monitor);
        EXPECT_NE(monitor, nullptr);
        if (monitor) {
            EXPECT_NE(monitor->pointer_monitor, nullptr) << "the desktop could not be watched";
        }
        return monitor;
    }

    // Runs the event loop until `done` holds, for at most five seconds.
    static bool wait_for(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            settle();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Checks once more after the deadline, so a condition met during the last sleep still
        // counts.
        return done();
    }

    static std::string coords_of(MouseMonitorFrame* monitor) {
        return monitor->current_coords->GetLabel().ToStdString();
    }

    // Away from every window, so that clicks land on the bare desktop.
    void move_to(int x, int y, MouseMonitorFrame* monitor) {
        // Moves with a delay of 0, then waits until the label shows coordinate_text for that
        // point. The next click therefore happens at a position the monitor has already shown.
        synth->move_to({x, y}, 0);
        EXPECT_TRUE(wait_for([&] { return coords_of(monitor) == coordinate_text(x, y); }))
            << "still showing " << coords_of(monitor) << " for " << coordinate_text(x, y);
    }

    SteadyClock clock;
    // Declared after clock, so clock is initialised first: members initialise in declaration
    // order.
    std::unique_ptr<InputSynth> synth = make_input_synth(clock);
    SelectionFrame* selection = nullptr;
};

TEST_F(MouseMonitorTest, ClicksAndControlPressesFreezeFiveRowsNewestFirstInFadingGreys) {
    MouseMonitorFrame* monitor = open_monitor("Click or ctrl");
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetTitle(), "Pemiko Mouse Monitor");
    EXPECT_TRUE(monitor->cb_click_freeze->IsChecked());
    EXPECT_TRUE(monitor->cb_ctrl_freeze->IsChecked());
    EXPECT_FALSE(monitor->stay_on_top->IsChecked());

    // Six freezes at distinct places, alternating click and Control.
    for (int i = 0; i < 6; ++i) {
        // Every freeze happens at a distinct point so the newest row can be identified. Even i
        // clicks and odd i taps Control.
        move_to(1800 + i, 1000 + i, monitor);
        if (i % 2 == 0) {
            synth->click({1800 + i, 1000 + i}, 0, MouseButton::Left, 1);
        } else {
            synth->key_tap("ctrl");
        }
        // The history holds at most five rows. Freezes 1 to 5 give sizes 1 to 5, and the sixth
        // freeze keeps the size at 5.
        const size_t expected = std::min<size_t>(i + 1, 5);
        ASSERT_TRUE(wait_for([&] {
            return monitor->history.size() == expected &&
                   monitor->history.front().coords->GetLabel() == coordinate_text(1800 + i, 1000 + i);
        })) << "after freeze "
            << i + 1;
    }
    ASSERT_EQ(monitor->history.size(), 5u) << "the sixth row pushed the oldest out";
    EXPECT_EQ(monitor->vbox_freeze->GetItemCount(), 5u);
    for (size_t row = 0; row < 5; ++row) {
        // Row 0 shows the last freeze (index 5) and row 4 shows index 1, because index 0 was
        // pushed out. Even indices were clicks and odd ones Control taps.
        const int freeze = 5 - static_cast<int>(row);  // newest first
        const auto& shown = monitor->history[row];
        EXPECT_EQ(shown.coords->GetLabel(), coordinate_text(1800 + freeze, 1000 + freeze));
        EXPECT_EQ(shown.kind->GetLabel(), freeze % 2 == 0 ? "click" : "ctrl");
        // Rows 0 to 4 get greys 0, 50, 100, 150 and 200.
        const int grey = 50 * static_cast<int>(row);
        EXPECT_EQ(shown.coords->GetForegroundColour(), wxColour(grey, grey, grey));
        EXPECT_EQ(shown.kind->GetForegroundColour(), wxColour(grey, grey, grey));
    }

    // A second menu command brings this window forward instead of opening another.
    on_mouse_monitor(selection);
    int monitors = 0;
    // Counts monitors among every top-level window.
    for (wxWindow* window : wxTopLevelWindows)
        monitors += dynamic_cast<MouseMonitorFrame*>(window) != nullptr;
    EXPECT_EQ(monitors, 1);
}

TEST_F(MouseMonitorTest, WithoutFreezeTriggersTheCoordinatesStillFollowThePointer) {
    MouseMonitorFrame* monitor = open_monitor("None");
    ASSERT_NE(monitor, nullptr);
    EXPECT_FALSE(monitor->cb_click_freeze->IsChecked());
    EXPECT_FALSE(monitor->cb_ctrl_freeze->IsChecked());
    move_to(1850, 1050, monitor);
    synth->click({1850, 1050}, 0, MouseButton::Left, 1);
    synth->key_tap("ctrl");
    move_to(1851, 1051, monitor);  // events arrive in order: the freezes came before this
    // Neither the click nor the Control tap added a row.
    EXPECT_TRUE(monitor->history.empty());
}

TEST_F(MouseMonitorTest, TheAxisLabelIsRebuiltOnlyWhenTheCoordinateTextChangesLength) {
    MouseMonitorFrame* monitor = open_monitor("Ctrl");
    ASSERT_NE(monitor, nullptr);
    move_to(500, 1000, monitor);
    // The axis label is first set to match the three-digit x coordinate.
    EXPECT_EQ(monitor->coords_label->GetLabel().ToStdString(), axis_label(500, 1000));

    const wxString untouched = "untouched";
    monitor->coords_label->SetLabel(untouched);
    // 600 and 999 have the same number of digits as 500, so the coordinate text keeps its length
    // and the marker label survives. Moving to 1000 adds a digit, and the label is rebuilt.
    move_to(600, 1000, monitor);
    move_to(999, 1000, monitor);
    EXPECT_EQ(monitor->coords_label->GetLabel(), untouched) << "same length: the label stays as it is";
    move_to(1000, 1000, monitor);
    EXPECT_EQ(monitor->coords_label->GetLabel().ToStdString(), axis_label(1000, 1000));
}

TEST_F(MouseMonitorTest, AlwaysVisibleAndClosing) {
    MouseMonitorFrame* monitor = open_monitor("Ctrl");
    ASSERT_NE(monitor, nullptr);
    // Check does not send the checkbox event, so toggle_stay_on_top is called by hand after each
    // change of the box.
    monitor->stay_on_top->Check(true);
    monitor->toggle_stay_on_top();
    EXPECT_TRUE(monitor->HasFlag(wxSTAY_ON_TOP));
    monitor->stay_on_top->Check(false);
    monitor->toggle_stay_on_top();
    EXPECT_FALSE(monitor->HasFlag(wxSTAY_ON_TOP));

    // Closing clears the single-instance slot. The next menu command then creates a new monitor
    // whose history is empty.
    monitor->Close();
    settle();
    EXPECT_EQ(context->single_instance_windows.mouse_monitor, nullptr);
    on_mouse_monitor(selection);
    auto* fresh = dynamic_cast<MouseMonitorFrame*>(context->single_instance_windows.mouse_monitor);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->history.empty());
}

}  // namespace
}  // namespace pemiko::test
