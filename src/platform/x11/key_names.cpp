#include "platform/x11/key_names.h"

#include <X11/X.h>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace pemiko::x11 {

namespace {

struct KeysymRow {
    NamedKey key;
    KeySymbol sym;
};

// The first row of a key is what the synthesiser presses; later rows are further keysyms the
// listener reports as that key.
constexpr std::array kRows = {
    KeysymRow{NamedKey::Backspace, XK_BackSpace},
    KeysymRow{NamedKey::Tab, XK_Tab},
    KeysymRow{NamedKey::Tab, XK_ISO_Left_Tab},
    KeysymRow{NamedKey::Enter, XK_Return},
    KeysymRow{NamedKey::Enter, XK_KP_Enter},
    KeysymRow{NamedKey::Esc, XK_Escape},
    KeysymRow{NamedKey::Space, XK_space},
    KeysymRow{NamedKey::Delete, XK_Delete},
    KeysymRow{NamedKey::Delete, XK_KP_Delete},
    KeysymRow{NamedKey::Insert, XK_Insert},
    KeysymRow{NamedKey::Insert, XK_KP_Insert},
    KeysymRow{NamedKey::Home, XK_Home},
    KeysymRow{NamedKey::Home, XK_KP_Home},
    KeysymRow{NamedKey::End, XK_End},
    KeysymRow{NamedKey::End, XK_KP_End},
    KeysymRow{NamedKey::PageUp, XK_Page_Up},
    KeysymRow{NamedKey::PageUp, XK_KP_Page_Up},
    KeysymRow{NamedKey::PageDown, XK_Page_Down},
    KeysymRow{NamedKey::PageDown, XK_KP_Page_Down},
    KeysymRow{NamedKey::Left, XK_Left},
    KeysymRow{NamedKey::Left, XK_KP_Left},
    KeysymRow{NamedKey::Right, XK_Right},
    KeysymRow{NamedKey::Right, XK_KP_Right},
    KeysymRow{NamedKey::Up, XK_Up},
    KeysymRow{NamedKey::Up, XK_KP_Up},
    KeysymRow{NamedKey::Down, XK_Down},
    KeysymRow{NamedKey::Down, XK_KP_Down},
    KeysymRow{NamedKey::ShiftL, XK_Shift_L},
    KeysymRow{NamedKey::ShiftR, XK_Shift_R},
    KeysymRow{NamedKey::CtrlL, XK_Control_L},
    KeysymRow{NamedKey::CtrlR, XK_Control_R},
    KeysymRow{NamedKey::AltL, XK_Alt_L},
    KeysymRow{NamedKey::AltL, XK_Meta_L},
    KeysymRow{NamedKey::AltR, XK_Alt_R},
    KeysymRow{NamedKey::AltR, XK_Meta_R},
    KeysymRow{NamedKey::AltGr, XK_ISO_Level3_Shift},
    KeysymRow{NamedKey::AltGr, XK_Mode_switch},
    KeysymRow{NamedKey::SuperL, XK_Super_L},
    KeysymRow{NamedKey::SuperR, XK_Super_R},
    KeysymRow{NamedKey::CapsLock, XK_Caps_Lock},
    KeysymRow{NamedKey::NumLock, XK_Num_Lock},
    KeysymRow{NamedKey::ScrollLock, XK_Scroll_Lock},
    KeysymRow{NamedKey::PrintScreen, XK_Print},
    KeysymRow{NamedKey::Pause, XK_Pause},
    KeysymRow{NamedKey::Pause, XK_Break},
    KeysymRow{NamedKey::Menu, XK_Menu},
    KeysymRow{NamedKey::F1, XK_F1},
    KeysymRow{NamedKey::F2, XK_F2},
    KeysymRow{NamedKey::F3, XK_F3},
    KeysymRow{NamedKey::F4, XK_F4},
    KeysymRow{NamedKey::F5, XK_F5},
    KeysymRow{NamedKey::F6, XK_F6},
    KeysymRow{NamedKey::F7, XK_F7},
    KeysymRow{NamedKey::F8, XK_F8},
    KeysymRow{NamedKey::F9, XK_F9},
    KeysymRow{NamedKey::F10, XK_F10},
    KeysymRow{NamedKey::F11, XK_F11},
    KeysymRow{NamedKey::F12, XK_F12},
    KeysymRow{NamedKey::F13, XK_F13},
    KeysymRow{NamedKey::F14, XK_F14},
    KeysymRow{NamedKey::F15, XK_F15},
    KeysymRow{NamedKey::F16, XK_F16},
    KeysymRow{NamedKey::F17, XK_F17},
    KeysymRow{NamedKey::F18, XK_F18},
    KeysymRow{NamedKey::F19, XK_F19},
    KeysymRow{NamedKey::F20, XK_F20},
    KeysymRow{NamedKey::F21, XK_F21},
    KeysymRow{NamedKey::F22, XK_F22},
    KeysymRow{NamedKey::F23, XK_F23},
    KeysymRow{NamedKey::F24, XK_F24},
    KeysymRow{NamedKey::MediaPlayPause, XF86XK_AudioPlay},
    KeysymRow{NamedKey::MediaPlayPause, XF86XK_AudioPause},
    KeysymRow{NamedKey::MediaNext, XF86XK_AudioNext},
    KeysymRow{NamedKey::MediaPrevious, XF86XK_AudioPrev},
    KeysymRow{NamedKey::MediaVolumeMute, XF86XK_AudioMute},
    KeysymRow{NamedKey::MediaVolumeDown, XF86XK_AudioLowerVolume},
    KeysymRow{NamedKey::MediaVolumeUp, XF86XK_AudioRaiseVolume},
    KeysymRow{NamedKey::BrowserBack, XF86XK_Back},
    KeysymRow{NamedKey::BrowserForward, XF86XK_Forward},
};

// The keypad's 5 without Num Lock gives neither a name nor a character: VK_CLEAR.
constexpr int kVkClear = 12;

}  // namespace

KeySymbol keysym_for(NamedKey key) {
    for (const auto& r : kRows)
        if (r.key == key) return r.sym;
    return NoSymbol;
}

std::optional<NamedKey> named_key_for(KeySymbol sym) {
    for (const auto& r : kRows)
        if (r.sym == sym) return r.key;
    return std::nullopt;
}

ListenedKey listened_key_for_keysym(KeySymbol sym) {
    if (auto key = named_key_for(sym)) return ListenedKey::of(*key);
    if (sym == XK_KP_Begin) return ListenedKey::of_code(kVkClear);
    if (auto ch = char_for_keysym(sym)) return ListenedKey::of(*ch);
    // No name and no character: the virtual-key code is unknown too.
    return ListenedKey::of_code(0);
}

KeySymbol keysym_for_char(char32_t ch) { return xkb_utf32_to_keysym(static_cast<uint32_t>(ch)); }

std::optional<char32_t> char_for_keysym(KeySymbol sym) {
    const uint32_t cp = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
    if (cp == 0) return std::nullopt;
    return static_cast<char32_t>(cp);
}

}  // namespace pemiko::x11
