// What the control-window tests ask of the X server directly: focus, held keys and buttons, and a
// right-Control tap without a synthesiser's pause.
#include "control_dialog_fixture.h"

// After every header that includes GoogleTest: Xlib defines None.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace pemiko::testing {

void ControlDialogTest::give_keyboard_focus_at(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Window root = DefaultRootWindow(display);
    Window child = 0;
    int at_x = 0, at_y = 0;
    if (XTranslateCoordinates(display, root, root, x, y, &at_x, &at_y, &child) && child) {
        XSetInputFocus(display, child, RevertToParent, CurrentTime);
    }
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
