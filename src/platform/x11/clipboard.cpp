#include "platform/x11/clipboard.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>
#include <climits>
#include <functional>

#include "core/key_vocabulary.h"
#include "platform/x11/display.h"

namespace pemiko::x11 {

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Waits for an event of window `w` that `wanted` accepts; false at the deadline.
bool wait_for(Display* d, Window w, SteadyTime deadline, const std::function<bool(const XEvent&)>& wanted,
              XEvent& out) {
    for (;;) {
        while (XPending(d) > 0) {
            XNextEvent(d, &out);
            if (out.xany.window == w && wanted(out)) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

struct Property {
    Atom type = None;
    std::string bytes;
};

Property take_property(Display* d, Window w, Atom prop) {
    Property out;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, prop, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format, &count, &after,
                           &data) != Success)
        return out;
    out.type = type;
    if (data) {
        out.bytes.assign(reinterpret_cast<char*>(data), count * static_cast<unsigned long>(format / 8));
        XFree(data);
    }
    return out;
}

std::string latin1_to_utf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += utf8_encode(c);
    return out;
}

std::optional<std::string> convert(Display* d, Window w, Atom target, SteadyTime deadline) {
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom prop = XInternAtom(d, "PEMIKO_CLIPBOARD", False);
    const Atom incr = XInternAtom(d, "INCR", False);
    XConvertSelection(d, clipboard, target, prop, w, CurrentTime);
    XFlush(d);
    XEvent ev;
    if (!wait_for(
            d, w, deadline, [](const XEvent& e) { return e.type == SelectionNotify; }, ev))
        return std::nullopt;
    if (ev.xselection.property == None) return std::nullopt;
    Property p = take_property(d, w, prop);
    if (p.type == incr) {
        // Large contents come in pieces; each deletion of the property asks for the next one.
        std::string all;
        for (;;) {
            auto new_value = [&](const XEvent& e) {
                return e.type == PropertyNotify && e.xproperty.atom == prop &&
                       e.xproperty.state == PropertyNewValue;
            };
            if (!wait_for(d, w, deadline, new_value, ev)) return std::nullopt;
            Property piece = take_property(d, w, prop);
            if (piece.bytes.empty()) break;
            all += piece.bytes;
        }
        p.bytes = std::move(all);
        p.type = target;
    }
    if (p.type == XA_STRING) return latin1_to_utf8(p.bytes);
    if (p.type != target) return std::nullopt;
    return p.bytes;
}

}  // namespace

std::optional<std::string> read_clipboard_text(double timeout_seconds) {
    DisplayPtr display;
    try {
        display = open_display("reading the clipboard");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    Display* d = display.get();
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    if (XGetSelectionOwner(d, clipboard) == None) return std::nullopt;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, w, PropertyChangeMask);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(timeout_seconds));
    auto text = convert(d, w, XInternAtom(d, "UTF8_STRING", False), deadline);
    if (!text) text = convert(d, w, XA_STRING, deadline);
    XDestroyWindow(d, w);
    return text;
}

}  // namespace pemiko::x11
