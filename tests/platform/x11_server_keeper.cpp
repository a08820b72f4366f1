// Keeps one connection to the X server open for the whole test program. An X server started
// without -noreset resets when its last client leaves, and a test that connects during the
// reset fails to open the display.

#include <X11/Xlib.h>
#include <gtest/gtest.h>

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
