/*
 * Builds an AppContext from the program's own pieces: the platform's input backends, display
 * geometry read through the toolkit, and the shell's openers for the settings, the mouse monitor
 * and notification banners.
 */
#include "gui/app_context.h"

#include <wx/display.h>

#include <vector>

#include "gui/desktop_helpers.h"
#include "gui/mouse_monitor_frame.h"
#include "gui/settings_dialog.h"
#include "platform/api/backend.h"

namespace pemiko {

namespace {

// The displays as the toolkit sees them and no hardware address; the program asks the platform.
SystemParameters parameters_from_toolkit() {
    std::vector<DisplayRect> displays;
    // Each display's geometry becomes one DisplayRect, in wxDisplay index order.
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        displays.push_back({r.x, r.y, r.width, r.height});
    }
    return system_parameters_from(displays, 0);
}

}  // namespace

InputBackends platform_input_backends() {
    // The order matches the fields of InputBackends: listener, synthesiser, system info.
    return {make_global_listener, make_input_synth, make_system_info};
}

// system_parameters stores the function rather than its result, so the displays are read again on
// every call instead of once at construction.
AppContext::AppContext(ShellServices services)
    : services(std::move(services)),
      backends(platform_input_backends()),
      system_parameters(parameters_from_toolkit),
      open_settings(pemiko::open_settings),
      open_mouse_monitor(on_mouse_monitor),
      show_banner(show_notification) {}

}  // namespace pemiko
