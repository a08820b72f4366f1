#pragma once
// The platform-neutral key vocabulary shared by every backend and the recorder: the names the
// synthesiser accepts, the listener's names, and the Windows virtual-key codes that stand for
// keys with neither a name nor a character. Each backend translates its own key codes to and
// from NamedKey at the edge (see <backend>/key_names.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/key_event.h"

namespace pemiko {

// A key name as workflows write it: the lower-case names of the key tables ("backspace",
// "pageup", "prntscrn", "playpause", "f1") and the recorder's names ("ctrl", "ctrl_l", "shift_r",
// "win", "del", "esc", "page_up", "media_volume_up", ...). Surrounding blanks and letter case are
// ignored. Single characters are not named keys: they are typed as characters.
std::optional<NamedKey> named_key_from_name(std::string_view name);

// Every name named_key_from_name accepts, in lower case, each once. Lets a test hold it against
// the core's known key names, which a dry run and `check` go by.
std::vector<std::string_view> named_key_names();

// The listener's lower-case name ("space", "shift_r", "ctrl_l", "alt_gr", "page_up"); nothing for
// keys the listener reports by virtual-key code only.
std::optional<std::string_view> listener_name(NamedKey key);

// The Windows virtual-key code of the key.
int windows_virtual_key(NamedKey key);

// Windows virtual-key codes of the numeric keypad.
inline constexpr int kVkNumpad0 = 96;  // the digits are 96..105
inline constexpr int kVkDecimal = 110;

// UTF-8 encoding and decoding (core/utf8.h) in the forms the key tables use. Malformed input
// decodes to U+FFFD per bad byte.
std::string utf8_encode(char32_t ch);
std::u32string utf8_decode(std::string_view text);

}  // namespace pemiko
