// What the control-window tests ask the Windows desktop directly: focus and held keys and buttons.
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

}  // namespace pemiko::testing
