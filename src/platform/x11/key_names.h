#pragma once
// Translation between X keysyms and the shared key vocabulary. Pure functions: no display.

#include <optional>
#include <string>

#include "core/key_vocabulary.h"

namespace pemiko::x11 {

using KeySymbol = unsigned long;  // X's KeySym, without dragging Xlib into every includer

// The keysym pressed for a named key.
KeySymbol keysym_for(NamedKey key);
// The named key a keysym stands for, if any (both Shift_L and Shift_R, the keypad's Enter, ...).
std::optional<NamedKey> named_key_for(KeySymbol sym);

// What the listener reports for the keysym a key gives at the current level: a named key, the
// character it produces, or a Windows virtual-key code for the few keys with neither.
ListenedKey listened_key_for_keysym(KeySymbol sym);

// The keysym that types `ch` (a legacy keysym where one exists, else the Unicode keysym).
KeySymbol keysym_for_char(char32_t ch);
// The character a keysym produces; nothing for keysyms without one (function keys, dead keys).
std::optional<char32_t> char_for_keysym(KeySymbol sym);

}  // namespace pemiko::x11
