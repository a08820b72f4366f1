/*
 * Answers SystemInfo queries for X11. The monitor and Caps Lock queries share one display
 * connection and are serialised by mutex_, while the hardware address, clipboard and OS name come
 * from other sources.
 */
#include "platform/x11/system_info.h"

#include <X11/XKBlib.h>
#include <sys/utsname.h>

#include "platform/x11/clipboard.h"
#include "platform/x11/hardware_address.h"
#include "platform/x11/monitors.h"

namespace pemiko::x11 {

X11SystemInfo::X11SystemInfo() : display_(open_display("reading the display layout")) {}

std::vector<DisplayRect> X11SystemInfo::displays() {
    std::lock_guard lock(mutex_);
    return list_monitors(display_.get());
}

std::uint64_t X11SystemInfo::hardware_address() { return first_hardware_address(); }

bool X11SystemInfo::caps_lock_on() {
    std::lock_guard lock(mutex_);
    XkbStateRec state{};
    // When the state cannot be read, Caps Lock is reported as off.
    if (XkbGetState(display_.get(), XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & LockMask) != 0;
}

std::optional<std::string> X11SystemInfo::clipboard_text() { return read_clipboard_text(kClipboardTimeout); }

std::string X11SystemInfo::os_name() {
    utsname u{};
    // When uname fails, "Linux" is returned.
    if (uname(&u) != 0) return "Linux";
    return u.sysname;
}

}  // namespace pemiko::x11
