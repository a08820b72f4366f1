#pragma once
// The text a raw recorded line gives a key the listener heard ("Key <text> press").

#include <string>

#include "core/key_table.h"
#include "platform/api/key_event.h"

namespace pemiko {

inline constexpr std::string_view kUnknownKeyText = "UNKNOWN-HOTKEY";

// A named key by the listener's name ("space", "shift_r", "ctrl_l"); a character in lower case,
// swapped to upper case while Caps Lock is on ("a", "A", "'", "\\", "é"); a control character
// (Control+letter) by the key the table gives for its escape ("\x01", or "\X01" under Caps Lock);
// a code by the key the table gives for it; kUnknownKeyText when the table has none.
std::string recorded_key_text(const ListenedKey& key, bool caps_lock_on, const KeyTable& table);

// Whether the key is the right Control key, whose presses make the start/stop gesture.
bool is_right_control(const ListenedKey& key);
// Whether the key is the left Control key, whose lines also record where the pointer is.
bool is_left_control(const ListenedKey& key);
// Either Control key (the mouse monitor freezes the position on both).
inline bool is_control_key(const ListenedKey& key) { return is_left_control(key) || is_right_control(key); }

}  // namespace pemiko
