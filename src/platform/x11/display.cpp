#include "platform/x11/display.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

namespace pemiko::x11 {

void DisplayCloser::operator()(Display* d) const {
    if (d) XCloseDisplay(d);
}

DisplayPtr open_display(const char* purpose) {
    // The input backends are used from the worker and the GUI thread at once.
    static std::once_flag threads_once;
    std::call_once(threads_once, [] { XInitThreads(); });
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        const char* name = std::getenv("DISPLAY");
        throw std::runtime_error(
            std::string("Cannot open the X display \"") + (name ? name : "") + "\" for " + purpose +
            ". Start Pemiko inside a graphical session or set DISPLAY to a running X server.");
    }
    return DisplayPtr(d);
}

void require_xtest(Display* d) {
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(d, &event_base, &error_base, &major, &minor))
        throw std::runtime_error(
            "The X server does not offer the XTEST extension, so Pemiko cannot synthesise input. Enable "
            "XTEST in "
            "the X server's configuration.");
}

void require_record(Display* d) {
    int major, minor;
    if (!XRecordQueryVersion(d, &major, &minor))
        throw std::runtime_error(
            "The X server does not offer the RECORD extension, so Pemiko cannot listen to the keyboard and "
            "mouse. "
            "Enable RECORD in the X server's configuration (for Xvfb: +extension RECORD).");
}

}  // namespace pemiko::x11
