#include "platform/win32/key_names.h"

#include <windows.h>

namespace pemiko::win32 {

std::optional<NamedKey> named_key_for_vk(unsigned vk) {
    switch (vk) {
        case VK_SHIFT:
            return NamedKey::ShiftL;
        case VK_CONTROL:
            return NamedKey::CtrlL;
        case VK_MENU:
            return NamedKey::AltL;
        case VK_RMENU:
            return NamedKey::AltGr;
        default:
            break;
    }
    // Every other named key has one code of its own in the shared table.
    for (int k = static_cast<int>(NamedKey::Backspace); k <= static_cast<int>(NamedKey::BrowserForward);
         ++k) {
        const auto key = static_cast<NamedKey>(k);
        if (key != NamedKey::AltR && static_cast<unsigned>(windows_virtual_key(key)) == vk) return key;
    }
    return std::nullopt;
}

bool is_extended_vk(unsigned vk) {
    switch (vk) {
        case VK_RCONTROL:
        case VK_RMENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_INSERT:
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_NUMLOCK:
        case VK_DIVIDE:
        case VK_SNAPSHOT:
        case VK_CANCEL:
        case VK_BROWSER_BACK:
        case VK_BROWSER_FORWARD:
        case VK_VOLUME_MUTE:
        case VK_VOLUME_DOWN:
        case VK_VOLUME_UP:
        case VK_MEDIA_NEXT_TRACK:
        case VK_MEDIA_PREV_TRACK:
        case VK_MEDIA_PLAY_PAUSE:
        case VK_MEDIA_STOP:
            return true;
        default:
            return false;
    }
}

ListenedKey listened_key_for_event(unsigned vk, std::u32string_view chars) {
    if (auto key = named_key_for_vk(vk)) return ListenedKey::of(*key);
    const int code = static_cast<int>(vk);
    if (code >= kVkNumpad0 && code <= kVkNumpad0 + 9)
        return ListenedKey::of(static_cast<char32_t>(U'0' + (code - kVkNumpad0)));
    if (code == kVkDecimal) return ListenedKey::of(U'.');
    if (chars.size() == 1) return ListenedKey::of(chars[0]);
    return ListenedKey::of_code(code);
}

}  // namespace pemiko::win32
