/*
 * Turns a key the listener reported into the text of its raw recorded line. Named keys use the
 * listener's own name when it has one, otherwise the table entry for their Windows virtual-key
 * code. Characters are lower-cased and swapped under Caps Lock, control characters are looked up
 * by their escape, and raw codes by their number. Any table miss gives kUnknownKeyText, and two
 * helpers pick out the left and right Control keys.
 */
#include "core/recorded_key.h"

#include <cstdio>
#include <optional>

#include "core/key_vocabulary.h"
#include "core/text_util.h"

namespace pemiko {

namespace {

std::string looked_up(const KeyTable& table, const std::string& code) {
    const auto hit = table.find(code);
    return hit != table.end() ? hit->second : std::string(kUnknownKeyText);
}

// The escape a control character is filed under in the key table ("\t", "\x01").
std::optional<std::string> control_escape(char32_t ch) {
    if (ch == U'\t') return "\\t";
    if (ch == U'\n') return "\\n";
    if (ch == U'\r') return "\\r";
    // Printable characters, including anything above ASCII, have no escape; other values below
    // 0x20, and 0x7f, get a two-digit hex escape, so 0x01 gives "\x01".
    if (ch >= 0x20 && ch != 0x7f) return std::nullopt;
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(ch));
    return std::string(buf);
}

// Letter case follows Caps Lock alone: the key's lower-case character, swapped while it is on.
std::string character_text(char32_t ch, bool caps_lock_on) {
    const std::string lower = to_lower(utf8_encode(ch));
    return caps_lock_on ? swap_case(lower) : lower;
}

}  // namespace

std::string recorded_key_text(const ListenedKey& key, bool caps_lock_on, const KeyTable& table) {
    switch (key.kind) {
        case ListenedKey::Kind::Named:
            if (const auto name = listener_name(key.named)) return std::string(*name);
            // Reached only when the listener has no name of its own for the key.
            return looked_up(table, std::to_string(windows_virtual_key(key.named)));
        case ListenedKey::Kind::Character:
            if (const auto escape = control_escape(key.character))
                return looked_up(table, caps_lock_on ? swap_case(*escape) : *escape);
            return character_text(key.character, caps_lock_on);
        case ListenedKey::Kind::Code:
            break;
    }
    return looked_up(table, std::to_string(key.code));
}

bool is_right_control(const ListenedKey& key) {
    return key.kind == ListenedKey::Kind::Named && key.named == NamedKey::CtrlR;
}

bool is_left_control(const ListenedKey& key) {
    return key.kind == ListenedKey::Kind::Named && key.named == NamedKey::CtrlL;
}

}  // namespace pemiko
