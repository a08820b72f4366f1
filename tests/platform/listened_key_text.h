#pragma once
// What the platform tests compare the listener's keys by: "Key.space", "'a'", "'\\x01'",
// "\"'\"", and the virtual-key code in angle brackets for keys with neither name nor character
// ("<166>").

#include <cstdio>
#include <string>

#include "core/key_vocabulary.h"
#include "platform/api/key_event.h"

namespace pemiko::testing {

inline std::string listened_key_text(const ListenedKey& key) {
    const auto code = [](int vk) { return "<" + std::to_string(vk) + ">"; };
    switch (key.kind) {
        case ListenedKey::Kind::Named:
            if (const auto name = listener_name(key.named)) return "Key." + std::string(*name);
            return code(windows_virtual_key(key.named));
        case ListenedKey::Kind::Code:
            return code(key.code);
        case ListenedKey::Kind::Character:
            break;
    }
    const char32_t ch = key.character;
    if (ch == U'\'') return "\"'\"";
    if (ch == U'\\') return "'\\\\'";
    if (ch == U'\t') return "'\\t'";
    if (ch == U'\n') return "'\\n'";
    if (ch == U'\r') return "'\\r'";
    if (ch < 0x20 || ch == 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(ch));
        return "'" + std::string(buf) + "'";
    }
    return "'" + utf8_encode(ch) + "'";
}

}  // namespace pemiko::testing
