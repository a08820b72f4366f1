#pragma once
// Translation between Windows virtual-key codes and the shared key vocabulary, and the keys
// the listener reports. Pure functions: no keyboard layout is consulted here.

#include <optional>
#include <string>

#include "core/key_vocabulary.h"

namespace pemiko::win32 {

// The named key a virtual-key code stands for, if any. Both the sided and the generic modifier
// codes are named (VK_LSHIFT and VK_SHIFT are both "shift"); the right Alt key is "alt_gr".
std::optional<NamedKey> named_key_for_vk(unsigned vk);

// Whether a named key needs KEYEVENTF_EXTENDEDKEY to be told apart from its twin on the keypad
// or the left side (the arrows from the keypad's, right Control from left Control, ...).
bool is_extended_vk(unsigned vk);

// The key of a key event: the named key, else the character that the key produced (`chars`
// holds what ToUnicodeEx gave, one character or nothing), else the virtual-key code. The
// keypad's digits and decimal point are always their own characters ("0", "."), whatever the
// layout makes them type.
ListenedKey listened_key_for_event(unsigned vk, std::u32string_view chars);

}  // namespace pemiko::win32
