#pragma once
// A key as the global listener reports it: a named key, the character the key produced, or, for
// a key with neither, its Windows virtual-key code (which the key table looks up). The recorder
// makes the raw-line text of it (core/recorded_key.h).

namespace pemiko {

// The keys with a name of their own, the same on every platform (core/key_vocabulary.h).
enum class NamedKey {
    Backspace,
    Tab,
    Enter,
    Esc,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    ShiftL,
    ShiftR,
    CtrlL,
    CtrlR,
    AltL,
    AltR,
    AltGr,
    SuperL,
    SuperR,
    CapsLock,
    NumLock,
    ScrollLock,
    PrintScreen,
    Pause,
    Menu,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    F16,
    F17,
    F18,
    F19,
    F20,
    F21,
    F22,
    F23,
    F24,
    MediaPlayPause,
    MediaNext,
    MediaPrevious,
    MediaVolumeMute,
    MediaVolumeDown,
    MediaVolumeUp,
    BrowserBack,
    BrowserForward,
};

struct ListenedKey {
    enum class Kind { Named, Character, Code };
    Kind kind = Kind::Code;
    NamedKey named = NamedKey::Backspace;  // Named
    char32_t character = 0;                // Character
    int code = 0;                          // Code: 0 when even that is unknown

    static ListenedKey of(NamedKey key) { return {Kind::Named, key, 0, 0}; }
    static ListenedKey of(char32_t ch) { return {Kind::Character, NamedKey::Backspace, ch, 0}; }
    static ListenedKey of_code(int vk) { return {Kind::Code, NamedKey::Backspace, 0, vk}; }
    bool operator==(const ListenedKey&) const = default;
};

}  // namespace pemiko
