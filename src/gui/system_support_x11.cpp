#ifndef _WIN32
#include <X11/Xlib.h>

#include "gui/system_support.h"

namespace pemiko {

bool system_supported() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int opcode = 0, event = 0, error = 0;
    const bool supported = XQueryExtension(display, "XTEST", &opcode, &event, &error) &&
                           XQueryExtension(display, "RECORD", &opcode, &event, &error);
    XCloseDisplay(display);
    return supported;
}

}  // namespace pemiko
#endif
