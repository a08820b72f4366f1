// `pemiko-cli run` against a real X server: it types into a text field, and after Ctrl+C no key
// or button stays down. Skipped without a display.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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
using testing::write_workflow;

// What the X server holds down: key codes and pointer buttons.
struct HeldInput {
    std::vector<int> keycodes;
    unsigned buttons = 0;
};

class XState {
public:
    XState() : display_(XOpenDisplay(nullptr)) {}
    ~XState() {
        if (display_) XCloseDisplay(display_);
    }
    bool usable() const { return display_ != nullptr; }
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
        h.buttons = mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
        return h;
    }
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
    CliProcess run({"run", "--no-pause", "--mouse-duration", "0", "--type-interval", "0", path});
    EXPECT_EQ(run.wait(), 0) << run.err;
    EXPECT_EQ(run.out, "Completed!\n");
    const std::string expected = "Hello WorldA ok-x-y-z";
    field.wait_for_size(expected.size(), 5);
    EXPECT_EQ(field.text(), expected);
    EXPECT_GE(field.button_presses(), 1);
    EXPECT_TRUE(x_.held().keycodes.empty());
}

TEST_F(CliX11Run, InterruptReleasesEveryHeldKeyAndButton) {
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
    // Shift, right Control, F5 and both buttons down.
    ASSERT_TRUE(x_.wait_until(
        [](const HeldInput& h) {
            return h.keycodes.size() >= 3 && (h.buttons & Button1Mask) && (h.buttons & Button3Mask);
        },
        5s))
        << "the run did not press its keys";
    run.signal(SIGINT);
    EXPECT_EQ(run.wait(), 130);
    EXPECT_NE(run.err.find("interrupted"), std::string::npos) << run.err;
    const auto after = x_.held();
    EXPECT_TRUE(after.keycodes.empty()) << after.keycodes.size() << " keys still down";
    EXPECT_EQ(after.buttons, 0u);
    EXPECT_EQ(field.text().find("never"), std::string::npos);
}

}  // namespace
}  // namespace pemiko
