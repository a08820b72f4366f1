/*
 * Lists monitors through RandR monitor objects when the server offers them, and otherwise falls
 * back to the default screen's full size. Both public functions share one enumeration helper.
 */
#include "platform/x11/monitors.h"

#include <X11/extensions/Xrandr.h>

namespace pemiko::x11 {

namespace {

DisplayRect whole_screen(Display* d) {
    const int s = DefaultScreen(d);
    return DisplayRect{0, 0, DisplayWidth(d, s), DisplayHeight(d, s)};
}

bool have_randr_monitors(Display* d) {
    int event_base, error_base, major = 0, minor = 0;
    if (!XRRQueryExtension(d, &event_base, &error_base) || !XRRQueryVersion(d, &major, &minor)) return false;
    // XRRGetMonitors exists from RandR 1.5, so older servers report no monitors.
    return major > 1 || (major == 1 && minor >= 5);
}

// Calls `f(rect, primary)` for every active monitor.
template <class F>
void for_each_monitor(Display* d, F f) {
    if (!have_randr_monitors(d)) return;
    int n = 0;
    // True asks for active monitors only; a null result leaves the callback uncalled.
    XRRMonitorInfo* m = XRRGetMonitors(d, DefaultRootWindow(d), True, &n);
    if (!m) return;
    for (int i = 0; i < n; ++i) f(DisplayRect{m[i].x, m[i].y, m[i].width, m[i].height}, m[i].primary != 0);
    XRRFreeMonitors(m);
}

}  // namespace

std::vector<DisplayRect> list_monitors(Display* d) {
    std::vector<DisplayRect> out;
    for_each_monitor(d, [&](const DisplayRect& r, bool) { out.push_back(r); });
    // An empty list never leaves here, because the whole screen stands in for it.
    if (out.empty()) out.push_back(whole_screen(d));
    return out;
}

DisplayRect primary_monitor(Display* d) {
    std::vector<DisplayRect> all;
    DisplayRect primary{};
    bool found = false;
    for_each_monitor(d, [&](const DisplayRect& r, bool is_primary) {
        all.push_back(r);
        // When several monitors claim to be primary, the first one reported wins.
        if (is_primary && !found) {
            primary = r;
            found = true;
        }
    });
    if (found) return primary;
    if (!all.empty()) return all.front();
    return whole_screen(d);
}

}  // namespace pemiko::x11
