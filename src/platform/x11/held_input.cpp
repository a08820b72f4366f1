// Releasing what the XTest devices still hold after a process that pressed it was killed.

#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <vector>

#include "platform/api/backend.h"
#include "platform/x11/display.h"

namespace pemiko {

namespace {

// The keycodes and buttons that the device reports down.
struct Held {
    std::vector<int> keycodes;
    std::vector<unsigned> buttons;
};

Held held_by(Display* d, XID id) {
    Held held;
    XDevice* device = XOpenDevice(d, id);
    if (!device) return held;
    if (XDeviceState* state = XQueryDeviceState(d, device)) {
        auto* c = reinterpret_cast<XInputClass*>(state->data);
        for (int i = 0; i < state->num_classes; ++i) {
            if (c->c_class == KeyClass) {
                const auto* keys = reinterpret_cast<XKeyState*>(c);
                for (int k = 8; k < 256 && k / 8 < 32; ++k)
                    if (keys->keys[k / 8] & (1 << (k % 8))) held.keycodes.push_back(k);
            } else if (c->c_class == ButtonClass) {
                const auto* buttons = reinterpret_cast<XButtonState*>(c);
                for (int b = 1; b <= buttons->num_buttons && b < 256; ++b)
                    if (buttons->buttons[b / 8] & (1 << (b % 8)))
                        held.buttons.push_back(static_cast<unsigned>(b));
            }
            c = reinterpret_cast<XInputClass*>(reinterpret_cast<char*>(c) + c->length);
        }
        XFreeDeviceState(state);
    }
    XCloseDevice(d, device);
    return held;
}

}  // namespace

int release_synthetic_input() {
    const x11::DisplayPtr display = x11::open_display("to release held keys and buttons");
    Display* d = display.get();
    x11::require_xtest(d);
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(d, "XInputExtension", &opcode, &event, &error)) return 0;
    int count = 0;
    int released = 0;
    XDeviceInfo* devices = XListInputDevices(d, &count);
    for (int i = 0; i < count; ++i) {
        // The server's own devices for XTest: "Virtual core XTEST keyboard" and "... pointer".
        if (!devices[i].name || !std::strstr(devices[i].name, "XTEST")) continue;
        const Held held = held_by(d, devices[i].id);
        for (const int keycode : held.keycodes)
            XTestFakeKeyEvent(d, static_cast<unsigned>(keycode), False, 0);
        for (const unsigned button : held.buttons) XTestFakeButtonEvent(d, button, False, 0);
        released += static_cast<int>(held.keycodes.size() + held.buttons.size());
    }
    if (devices) XFreeDeviceList(devices);
    XSync(d, False);
    return released;
}

}  // namespace pemiko
