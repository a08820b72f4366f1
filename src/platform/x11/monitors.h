#pragma once
// The monitors of the X screen, from RandR.

#include <X11/Xlib.h>

#include <vector>

#include "platform/api/system_info.h"

namespace pemiko::x11 {

// Every monitor in RandR's order; the whole screen when RandR reports none.
std::vector<DisplayRect> list_monitors(Display* d);
// The primary monitor, else the first, else the whole screen.
DisplayRect primary_monitor(Display* d);

}  // namespace pemiko::x11
