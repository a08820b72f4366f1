/*
 * Keeps one fact row per NamedKey, holding its listener name and Windows virtual-key code, plus an
 * alias list of further names. Lookup by name tries the listener names first and then the aliases.
 * Lookup by key goes through facts(), a linear scan of the row table. The UTF-8 helpers only wrap
 * core/utf8.h into std::string and std::u32string.
 */
#include "core/key_vocabulary.h"

#include <array>
#include <vector>

#include "core/text_util.h"
#include "core/utf8.h"

namespace pemiko {

namespace {

// One row per key: `listener` is the name the listener reports, and `vk` is the code that
// windows_virtual_key returns.
struct NamedKeyFacts {
    NamedKey key;
    std::string_view listener;  // empty: reported by virtual-key code
    int vk;
};

// Two rows share a code (AltR and AltGr both carry 165), so vk does not identify a key on its own.
// BrowserBack and BrowserForward have no listener name and can be found by name only through their
// aliases.
constexpr std::array kFacts = {
    NamedKeyFacts{NamedKey::Backspace, "backspace", 8},
    NamedKeyFacts{NamedKey::Tab, "tab", 9},
    NamedKeyFacts{NamedKey::Enter, "enter", 13},
    NamedKeyFacts{NamedKey::Esc, "esc", 27},
    NamedKeyFacts{NamedKey::Space, "space", 32},
    NamedKeyFacts{NamedKey::Delete, "delete", 46},
    NamedKeyFacts{NamedKey::Insert, "insert", 45},
    NamedKeyFacts{NamedKey::Home, "home", 36},
    NamedKeyFacts{NamedKey::End, "end", 35},
    NamedKeyFacts{NamedKey::PageUp, "page_up", 33},
    NamedKeyFacts{NamedKey::PageDown, "page_down", 34},
    NamedKeyFacts{NamedKey::Left, "left", 37},
    NamedKeyFacts{NamedKey::Right, "right", 39},
    NamedKeyFacts{NamedKey::Up, "up", 38},
    NamedKeyFacts{NamedKey::Down, "down", 40},
    NamedKeyFacts{NamedKey::ShiftL, "shift", 160},
    NamedKeyFacts{NamedKey::ShiftR, "shift_r", 161},
    NamedKeyFacts{NamedKey::CtrlL, "ctrl_l", 162},
    NamedKeyFacts{NamedKey::CtrlR, "ctrl_r", 163},
    NamedKeyFacts{NamedKey::AltL, "alt_l", 164},
    NamedKeyFacts{NamedKey::AltR, "alt_r", 165},
    NamedKeyFacts{NamedKey::AltGr, "alt_gr", 165},
    NamedKeyFacts{NamedKey::SuperL, "cmd", 91},
    NamedKeyFacts{NamedKey::SuperR, "cmd_r", 92},
    NamedKeyFacts{NamedKey::CapsLock, "caps_lock", 20},
    NamedKeyFacts{NamedKey::NumLock, "num_lock", 144},
    NamedKeyFacts{NamedKey::ScrollLock, "scroll_lock", 145},
    NamedKeyFacts{NamedKey::PrintScreen, "print_screen", 44},
    NamedKeyFacts{NamedKey::Pause, "pause", 19},
    NamedKeyFacts{NamedKey::Menu, "menu", 93},
    NamedKeyFacts{NamedKey::F1, "f1", 112},
    NamedKeyFacts{NamedKey::F2, "f2", 113},
    NamedKeyFacts{NamedKey::F3, "f3", 114},
    NamedKeyFacts{NamedKey::F4, "f4", 115},
    NamedKeyFacts{NamedKey::F5, "f5", 116},
    NamedKeyFacts{NamedKey::F6, "f6", 117},
    NamedKeyFacts{NamedKey::F7, "f7", 118},
    NamedKeyFacts{NamedKey::F8, "f8", 119},
    NamedKeyFacts{NamedKey::F9, "f9", 120},
    NamedKeyFacts{NamedKey::F10, "f10", 121},
    NamedKeyFacts{NamedKey::F11, "f11", 122},
    NamedKeyFacts{NamedKey::F12, "f12", 123},
    NamedKeyFacts{NamedKey::F13, "f13", 124},
    NamedKeyFacts{NamedKey::F14, "f14", 125},
    NamedKeyFacts{NamedKey::F15, "f15", 126},
    NamedKeyFacts{NamedKey::F16, "f16", 127},
    NamedKeyFacts{NamedKey::F17, "f17", 128},
    NamedKeyFacts{NamedKey::F18, "f18", 129},
    NamedKeyFacts{NamedKey::F19, "f19", 130},
    NamedKeyFacts{NamedKey::F20, "f20", 131},
    NamedKeyFacts{NamedKey::F21, "f21", 132},
    NamedKeyFacts{NamedKey::F22, "f22", 133},
    NamedKeyFacts{NamedKey::F23, "f23", 134},
    NamedKeyFacts{NamedKey::F24, "f24", 135},
    NamedKeyFacts{NamedKey::MediaPlayPause, "media_play_pause", 179},
    NamedKeyFacts{NamedKey::MediaNext, "media_next", 176},
    NamedKeyFacts{NamedKey::MediaPrevious, "media_previous", 177},
    NamedKeyFacts{NamedKey::MediaVolumeMute, "media_volume_mute", 173},
    NamedKeyFacts{NamedKey::MediaVolumeDown, "media_volume_down", 174},
    NamedKeyFacts{NamedKey::MediaVolumeUp, "media_volume_up", 175},
    NamedKeyFacts{NamedKey::BrowserBack, "", 166},
    NamedKeyFacts{NamedKey::BrowserForward, "", 167},
};

// Linear search of kFacts in table order.
const NamedKeyFacts& facts(NamedKey key) {
    for (const auto& f : kFacts)
        if (f.key == key) return f;
    return kFacts[0];  // unreachable: every enumerator has a row
}

// Names that workflows use besides the listener's own names.
struct Alias {
    std::string_view name;
    NamedKey key;
};

// An alias may point at a key that also has a listener name. "ctrl" and "ctrl_l" both give CtrlL,
// and "shift_l" and "shift" both give ShiftL.
constexpr std::array kAliases = {
    // the key tables, lower-cased
    Alias{"del", NamedKey::Delete},
    Alias{"pageup", NamedKey::PageUp},
    Alias{"pagedown", NamedKey::PageDown},
    Alias{"ctrl", NamedKey::CtrlL},
    Alias{"alt", NamedKey::AltL},
    Alias{"win", NamedKey::SuperL},
    Alias{"command", NamedKey::SuperL},
    Alias{"option", NamedKey::AltL},
    Alias{"browserback", NamedKey::BrowserBack},
    Alias{"browserforward", NamedKey::BrowserForward},
    Alias{"numlock", NamedKey::NumLock},
    Alias{"prntscrn", NamedKey::PrintScreen},
    Alias{"scrolllock", NamedKey::ScrollLock},
    Alias{"capslock", NamedKey::CapsLock},
    Alias{"playpause", NamedKey::MediaPlayPause},
    Alias{"nexttrack", NamedKey::MediaNext},
    Alias{"prevtrack", NamedKey::MediaPrevious},
    Alias{"volumemute", NamedKey::MediaVolumeMute},
    Alias{"volumedown", NamedKey::MediaVolumeDown},
    Alias{"volumeup", NamedKey::MediaVolumeUp},
    // the recorder's raw names that the listener does not use itself
    Alias{"shift_l", NamedKey::ShiftL},
    Alias{"cmd_l", NamedKey::SuperL},
    Alias{"return", NamedKey::Enter},
    Alias{"escape", NamedKey::Esc},
    Alias{"altgr", NamedKey::AltGr},
};

}  // namespace

std::optional<NamedKey> named_key_from_name(std::string_view raw) {
    // Trimming and lower-casing come first, so " Ctrl_L " finds CtrlL.
    const std::string name = to_lower(trim(std::string(raw)));
    // A one-character name returns nothing here, which leaves single characters to be typed as
    // characters.
    if (name.size() < 2) return std::nullopt;
    // Listener names are tried before aliases. Empty listener entries are skipped, so they can
    // never match.
    for (const auto& f : kFacts)
        if (!f.listener.empty() && f.listener == name) return f.key;
    for (const auto& a : kAliases)
        if (a.name == name) return a.key;
    return std::nullopt;
}

// Lists the listener names in table order, then every alias in alias order. The empty listener
// names of keys reported only by code are left out.
std::vector<std::string_view> named_key_names() {
    std::vector<std::string_view> names;
    for (const auto& f : kFacts)
        if (!f.listener.empty()) names.push_back(f.listener);
    for (const auto& a : kAliases) names.push_back(a.name);
    return names;
}

// Returns nothing for a row whose listener name is empty, which are the keys reported by
// virtual-key code only.
std::optional<std::string_view> listener_name(NamedKey key) {
    const auto& f = facts(key);
    if (f.listener.empty()) return std::nullopt;
    return f.listener;
}

int windows_virtual_key(NamedKey key) { return facts(key).vk; }

std::string utf8_encode(char32_t ch) {
    std::string out;
    append_utf8(out, ch);
    return out;
}

// Copies the code points from core/utf8.h into a u32string; malformed bytes are handled there.
std::u32string utf8_decode(std::string_view text) {
    const std::vector<char32_t> points = code_points(text);
    return {points.begin(), points.end()};
}

}  // namespace pemiko
