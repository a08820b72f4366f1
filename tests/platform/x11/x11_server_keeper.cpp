// Keeps one connection to the X server open for the whole test program. An X server started
// without -noreset resets when its last client leaves, and a test that connects during the
// reset fails to open the display.

#include <gtest/gtest.h>

// clang-format off
// Xlib's macros (None, Bool, Status) clash with GoogleTest's names: include it last.
#include <X11/Xlib.h>
// clang-format on

namespace {

class KeepServerAlive : public ::testing::Environment {
public:
    void SetUp() override { display_ = XOpenDisplay(nullptr); }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
    }

private:
    Display* display_ = nullptr;
};

[[maybe_unused]] const auto* const keeper = ::testing::AddGlobalTestEnvironment(new KeepServerAlive);

}  // namespace
