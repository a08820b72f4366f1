#pragma once
// The key names an input backend can press. Workflow lines name keys in lower case: the key
// tables of SoftwareInfo ("backspace", "pageup", "f1", "playpause", "a", "+") and the names the
// recorder writes ("ctrl", "alt", "shift", "win", "del", "esc", "space") or leaves in raw lines
// ("ctrl_l", "shift_r", "page_up", "caps_lock"). Every backend knows exactly this set, so a dry
// run and `check` agree with a real run about which names press nothing.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

// Every named key and the printable ASCII characters, each once, in a stable order.
const std::vector<std::string>& known_key_names();
// Letter case and outer blanks do not matter; any single character other than a control
// character counts too ("\u00e9"), as the backends type it as that character.
bool is_known_key_name(std::string_view name);

// The special-key table in lower case, in table order: the keys a stopped run releases.
std::vector<std::string> special_key_names_to_release();

}  // namespace pemiko
