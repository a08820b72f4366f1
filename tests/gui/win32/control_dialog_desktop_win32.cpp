// What the control-window tests ask of the Windows desktop directly: focus, held keys and buttons,
// and a right-Control tap without a synthesiser's pause.
#include <windows.h>

#include "control_dialog_fixture.h"

namespace pemiko::testing {

void ControlDialogTest::give_keyboard_focus_at(int x, int y) {
    const HWND window = WindowFromPoint(POINT{x, y});
    if (!window) return;
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
}

bool ControlDialogTest::any_key_or_button_held() {
    for (int key = 1; key < 255; ++key)
        if (GetAsyncKeyState(key) & 0x8000) return true;
    return false;
}

void ControlDialogTest::tap_right_control_directly() {
    INPUT taps[2] = {};
    for (INPUT& tap : taps) {
        tap.type = INPUT_KEYBOARD;
        tap.ki.wVk = VK_RCONTROL;
        tap.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_RCONTROL, MAPVK_VK_TO_VSC));
        tap.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    }
    taps[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, taps, sizeof(INPUT));
}

}  // namespace pemiko::testing
