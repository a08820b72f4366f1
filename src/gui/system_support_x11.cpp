#ifndef _WIN32
#include <wx/utils.h>

#include <cstdlib>
// After wx: Xlib defines macros (Bool, Status, None) that clash with wx names.
#include <X11/Xlib.h>

#include "core/display_support_text.h"
#include "gui/system_support.h"

namespace pemiko {

std::string system_support_problem() {
    // Asked on the toolkit's own connection: a second one opened and closed before the toolkit
    // connects could be the display's last client and make the server reset under us.
    const wxDisplayInfo info = wxGetDisplayInfo();
    DisplayFacilities facilities;
    std::string name;
    if (info.type != wxDisplayX11 || !info.dpy) {
        facilities.x11 = false;
    } else {
        auto* display = static_cast<Display*>(info.dpy);
        int opcode = 0, event = 0, error = 0;
        facilities.xtest = XQueryExtension(display, "XTEST", &opcode, &event, &error);
        facilities.record = XQueryExtension(display, "RECORD", &opcode, &event, &error);
        name = DisplayString(display);
    }
    return missing_display_facilities_text(name, facilities);
}

void prepare_toolkit_environment() {
    // We draw nothing with OpenGL; probing it at start-up loads a whole software renderer, which
    // more than doubles both the start-up time and the memory of the idle program. A value the
    // user set is kept.
    setenv("GDK_GL", "disable", 0);
}

}  // namespace pemiko
#endif
