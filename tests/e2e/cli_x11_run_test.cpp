// `pemiko-cli run` against a real X server: it types into a text field, and after Ctrl+C no key
// or button stays down. Skipped without a display.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "cli_process.h"
#include "platform/x11/x11_text_field.h"

// clang-format off
// Xlib's macros clash with GoogleTest's names: include it last.
#include <X11/Xlib.h>
// clang-format on

namespace pemiko {
namespace {

using namespace std::chrono_literals;
using testing::CliProcess;
using testing::run_cli;
using testing::write_workflow;

// What the X server holds down: key codes and pointer buttons.
struct HeldInput {
    // Key codes run from 0 to 255 and are listed in ascending order, since held() walks the keymap
    // bits upward.
    std::vector<int> keycodes;
    // Only the five pointer-button bits of the X pointer mask; 0 means no button is down.
    unsigned buttons = 0;
};

// Owns its own connection to the X server, opened on construction. usable() must be checked before
// held(), because held() hands display_ straight to Xlib.
class XState {
public:
    XState() : display_(XOpenDisplay(nullptr)) {}
    ~XState() {
        if (display_) XCloseDisplay(display_);
    }
    bool usable() const { return display_ != nullptr; }
    // XQueryKeymap fills 32 bytes, that is 256 bits, where bit i % 8 of byte i / 8 is set while
    // key code i is down; key code 50, for example, is bit 2 of byte 6.
    HeldInput held() const {
        HeldInput h;
        char keys[32];
        XQueryKeymap(display_, keys);
        for (int i = 0; i < 256; ++i)
            if (keys[i / 8] & (1 << (i % 8))) h.keycodes.push_back(i);
        Window root, child;
        int rx, ry, wx, wy;
        unsigned mask = 0;
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy, &mask);
        // The pointer mask also carries modifier bits such as Shift. Masking them out keeps a held
        // Shift from counting as a button; it already shows among the key codes.
        h.buttons = mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
        return h;
    }
    // Polls every 10 ms until the predicate holds and returns false once the limit passes. With a
    // zero limit the loop never runs, so it returns false without checking once.
    bool wait_until(const std::function<bool(const HeldInput&)>& done,
                    std::chrono::milliseconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done(held())) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

private:
    Display* display_;
};

// SetUp skips when DISPLAY is unset and fails when it is set but cannot be opened. It also demands
// that no key is down at the start, so later checks for an empty set measure the run alone.
class CliX11Run : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        ASSERT_TRUE(x_.usable()) << "DISPLAY is set but the X server cannot be opened";
        ASSERT_TRUE(x_.held().keycodes.empty()) << "a key is down before the test";
    }
    XState x_;
};

TEST_F(CliX11Run, TypesIntoATextFieldWithVariablesHotkeyConditionalAndListLoop) {
    testing::X11TextField field(100, 100, 600, 200);
    const auto path = write_workflow("x11_typing.txt",
                                     "HardwareID: 1\r\n"
                                     "Left-mouse click at (400, 200)\r\n"
                                     "Assign {{~name~}}=World\r\n"
                                     "Type:Hello {{~name~}}\r\n"
                                     "Hotkey shift + a\r\n"
                                     "If {{~name~}} equals ~World~ {\r\n"
                                     "Type: ok\r\n"
                                     "}\r\n"
                                     "If {{~name~}} equals ~Nobody~ {\r\n"
                                     "Type: never\r\n"
                                     "}\r\n"
                                     "Loop for each element in list [x`'`y`'`z] {\r\n"
                                     "Type:-{{~loop.list.var~}}\r\n"
                                     "}\r\n");
    // The expected text traces the workflow. "Hello World" comes from the assignment, "A" from
    // Shift+A, and " ok" from the first condition, keeping the space after the colon. The second
    // condition types nothing, and the loop adds "-x", "-y" and "-z".
    CliProcess run({"run", "--no-pause", "--mouse-duration", "0", "--type-interval", "0", path});
    EXPECT_EQ(run.wait(), 0) << run.err;
    EXPECT_EQ(run.out, "Completed!\n");
    const std::string expected = "Hello WorldA ok-x-y-z";
    // Waits for all 21 characters of the expected text to arrive before comparing them.
    field.wait_for_size(expected.size(), 5);
    EXPECT_EQ(field.text(), expected);
    EXPECT_GE(field.button_presses(), 1);
    EXPECT_TRUE(x_.held().keycodes.empty());
}

// Each signal gets a fresh field, and the same workflow file is written again for it.
TEST_F(CliX11Run, EveryStopSignalReleasesEveryHeldKeyAndButton) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
        SCOPED_TRACE(strsignal(sig));
        testing::X11TextField field(100, 100, 600, 200);
        const auto path = write_workflow("x11_interrupt.txt",
                                         "Key shift press\n"
                                         "Key ctrl_r press\n"
                                         "Key f5 press\n"
                                         "Right-mouse press at (400, 200)\n"
                                         "Left-mouse press at (410, 200)\n"
                                         "Wait 30\n"
                                         "Type:never\n");
        CliProcess run({"run", "--no-pause", "--mouse-duration", "0", path});
        // Shift, right Control, F5 and both buttons down (slow to start under a sanitizer).
        if (!x_.wait_until(
                [](const HeldInput& h) {
                    // Three key codes stand for Shift, right Control and F5. Button1Mask is the
                    // left button and Button3Mask the right.
                    return h.keycodes.size() >= 3 && (h.buttons & Button1Mask) && (h.buttons & Button3Mask);
                },
                30s)) {
            // SIGKILL gives the run no chance to release anything, so everything it pressed is let
            // go explicitly.
            run.signal(SIGKILL);
            run.wait();
            run_cli({"release"});  // so that the tests after this one start clean
            FAIL() << "the run did not press its keys";
        }
        run.signal(sig);
        // Every one of the five signals must end the run with status 130. The 30 s Wait means the
        // run is still waiting when signalled, so "never" must never reach the field.
        EXPECT_EQ(run.wait_at_most(20), 130);
        EXPECT_NE(run.err.find("interrupted"), std::string::npos) << run.err;
        const auto after = x_.held();
        EXPECT_TRUE(after.keycodes.empty()) << after.keycodes.size() << " keys still down";
        EXPECT_EQ(after.buttons, 0u);
        EXPECT_EQ(field.text().find("never"), std::string::npos);
    }
}

// SIGKILL cannot be caught, so the run leaves Shift and the right button down. The release command
// must then count those 2, one key and one button, and a second release finds nothing left.
TEST_F(CliX11Run, ReleaseLetsGoOfWhatAKilledRunHeld) {
    const auto path = write_workflow("x11_killed.txt",
                                     "Key shift press\n"
                                     "Right-mouse press at (400, 200)\n"
                                     "Wait 30\n");
    CliProcess run({"run", "--no-pause", "--mouse-duration", "0", path});
    ASSERT_TRUE(x_.wait_until(
        [](const HeldInput& h) { return !h.keycodes.empty() && (h.buttons & Button3Mask); }, 30s));
    run.signal(SIGKILL);
    run.wait();
    ASSERT_FALSE(x_.held().keycodes.empty()) << "nothing was left held to release";

    const auto released = run_cli({"release"});
    EXPECT_EQ(released.status, 0) << released.err;
    EXPECT_EQ(released.out, "Released 2 keys and buttons.\n");
    const auto after = x_.held();
    EXPECT_TRUE(after.keycodes.empty()) << after.keycodes.size() << " keys still down";
    EXPECT_EQ(after.buttons, 0u);
    EXPECT_EQ(run_cli({"release"}).out, "Nothing was held down.\n");
}

// The workflow presses and never releases, so any release must come from the run itself when it
// completes.
TEST_F(CliX11Run, ACompletedRunLeavesNoButtonOrKeyDown) {
    const auto path = write_workflow("x11_completed.txt",
                                     "Right-mouse press at (400, 200)\n"
                                     "Left-mouse press at (410, 200)\n"
                                     "Key shift press\n");
    EXPECT_EQ(run_cli({"run", "--no-pause", "--mouse-duration", "0", path}).status, 0);
    const auto after = x_.held();
    EXPECT_TRUE(after.keycodes.empty()) << after.keycodes.size() << " keys still down";
    EXPECT_EQ(after.buttons, 0u);
}

// Two SIGINTs 50 ms apart both land during the one-second pause after the key press; the second
// must not cut short the release of the key.
TEST_F(CliX11Run, TwoQuickInterruptsDuringAKeyPressPauseStillReleaseTheKey) {
    const auto path = write_workflow("x11_double_interrupt.txt", "Key a press\nType:never\n");
    CliProcess run({"run", "--pause", "1", path});
    ASSERT_TRUE(x_.wait_until([](const HeldInput& h) { return !h.keycodes.empty(); }, 30s));
    run.signal(SIGINT);
    std::this_thread::sleep_for(50ms);
    run.signal(SIGINT);
    EXPECT_EQ(run.wait_at_most(20), 130);
    EXPECT_TRUE(x_.held().keycodes.empty()) << "a key stayed down";
}

// A pause of 1e10 seconds must still be waited out rather than skipped, so after 1.5 s the run has
// not printed "Completed!" and has to be interrupted.
TEST_F(CliX11Run, AnEnormousPauseStillPauses) {
    const auto path = write_workflow("x11_huge_pause.txt", "Key a tap\nKey b tap\n");
    CliProcess run({"run", "--pause", "1e10", path});
    std::this_thread::sleep_for(1500ms);
    run.signal(SIGINT);
    std::this_thread::sleep_for(50ms);
    run.signal(SIGINT);
    EXPECT_EQ(run.wait_at_most(20), 130);
    EXPECT_EQ(run.out.find("Completed!"), std::string::npos) << "the pause of 1e10 s was skipped";
}

}  // namespace
}  // namespace pemiko
