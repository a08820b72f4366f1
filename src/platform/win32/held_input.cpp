// Releasing what is still held down after a process that pressed it was killed.

#include <windows.h>

#include <vector>

#include "platform/api/backend.h"
#include "platform/win32/key_names.h"

namespace pemiko {

namespace {

INPUT button_up(DWORD flag) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flag;
    return in;
}

INPUT key_up(WORD vk) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = KEYEVENTF_KEYUP | (win32::is_extended_vk(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

}  // namespace

// Windows keeps no separate state for injected input, unlike XTest's devices: every key and
// button it reports down is let go.
int release_synthetic_input() {
    std::vector<INPUT> inputs;
    for (int vk = 1; vk < 256; ++vk) {
        if (!(GetAsyncKeyState(vk) & 0x8000)) continue;
        switch (vk) {
            case VK_LBUTTON:
                inputs.push_back(button_up(MOUSEEVENTF_LEFTUP));
                break;
            case VK_RBUTTON:
                inputs.push_back(button_up(MOUSEEVENTF_RIGHTUP));
                break;
            case VK_MBUTTON:
                inputs.push_back(button_up(MOUSEEVENTF_MIDDLEUP));
                break;
            case VK_XBUTTON1:
            case VK_XBUTTON2:
            case VK_CANCEL:
                break;
            // The sided codes (VK_LSHIFT, ...) release these.
            case VK_SHIFT:
            case VK_CONTROL:
            case VK_MENU:
                break;
            default:
                inputs.push_back(key_up(static_cast<WORD>(vk)));
                break;
        }
    }
    if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return static_cast<int>(inputs.size());
}

}  // namespace pemiko
