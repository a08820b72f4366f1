// What the control-window tests ask of the X server directly: focus, held keys and buttons, and a
// right-Control tap without a synthesiser's pause.
#include "control_dialog_fixture.h"

// After every header that includes GoogleTest: Xlib defines None.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace pemiko::testing {

namespace {

bool has_property(Display* display, Window window, Atom property) {
    int count = 0;
    Atom* properties = XListProperties(display, window, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || properties[i] == property;
    if (properties) XFree(properties);
    return found;
}

// The top-level window at the point as its program made it: a window manager puts each one into
// a frame of its own and marks the window inside with WM_STATE.
Window program_window_at(Display* display, int x, int y, bool& managed) {
    const Window root = DefaultRootWindow(display);
    const Atom wm_state = XInternAtom(display, "WM_STATE", True);
    Window top = 0;
    int at_x = 0, at_y = 0;
    managed = false;
    if (!XTranslateCoordinates(display, root, root, x, y, &at_x, &at_y, &top) || !top) return 0;
    Window window = top;
    while (window && wm_state != 0) {
        if (has_property(display, window, wm_state)) {
            managed = true;
            return window;
        }
        Window child = 0;
        if (!XTranslateCoordinates(display, root, window, x, y, &at_x, &at_y, &child)) break;
        window = child;
    }
    return top;
}

}  // namespace

void ControlDialogTest::give_keyboard_focus_at(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    bool managed = false;
    if (const Window window = program_window_at(display, x, y, managed); window && managed) {
        // The request a task bar sends for a click on the window's button.
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // from the user
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else if (window) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

bool ControlDialogTest::any_key_or_button_held() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    bool held = false;
    for (char byte : keys) held = held || byte != 0;
    Window root = 0, child = 0;
    int root_x = 0, root_y = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y, &mask);
    held = held || (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
    XCloseDisplay(display);
    return held;
}

void ControlDialogTest::tap_right_control_directly() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const unsigned keycode = XKeysymToKeycode(display, XK_Control_R);
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace pemiko::testing
