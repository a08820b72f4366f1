#include "core/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace pemiko {

namespace {

// The code point at `i` and its length; U+FFFD and length 1 for a byte that starts no valid
// sequence (overlong forms and surrogates included).
std::pair<char32_t, size_t> decode_at(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    // Lead byte pattern, sequence length, payload bits and the smallest code point of that length.
    struct Lead {
        unsigned char mask, pattern;
        size_t len;
        unsigned char payload;
        char32_t min;
    };
    // The masks are nested, so at most one row matches a given byte. A continuation byte
    // (10xxxxxx) or a byte from 0xF8 up matches none and becomes U+FFFD.
    static constexpr Lead kLeads[] = {
        {0xE0, 0xC0, 2, 0x1F, 0x80}, {0xF0, 0xE0, 3, 0x0F, 0x800}, {0xF8, 0xF0, 4, 0x07, 0x10000}};
    const Lead* lead = nullptr;
    for (const auto& l : kLeads)
        if ((b0 & l.mask) == l.pattern) lead = &l;
    if (!lead) return {0xFFFD, 1};
    const size_t len = lead->len;
    const char32_t min = lead->min;
    char32_t cp = b0 & lead->payload;
    // A sequence cut off by the end of the text yields U+FFFD for its lead byte alone. The bytes
    // after it are decoded afresh, and as continuation bytes each one gives U+FFFD too.
    if (i + len > s.size()) return {0xFFFD, 1};
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The per-length minimum rejects overlong forms: C0 80 builds 0, which is below 0x80, so it
    // becomes two U+FFFD. A valid pair such as C3 A9 gives (0x03 << 6) | 0x29 = 0xE9 with length
    // 2.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, len};
}

void append_u_escape(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

}  // namespace

std::string json_string_literal(std::string_view utf8) {
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size();) {
        const auto [cp, len] = decode_at(utf8, i);
        // The index advances by the decoded length before the switch, so each `continue` below
        // still moves on to the next code point.
        i += len;
        switch (cp) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            default:
                break;
        }
        // Only 0x20..0x7E stay as bytes. DEL (0x7F), the remaining control characters and U+FFFD
        // are escaped too.
        if (cp < 0x20 || cp > 0x7E) {
            if (cp < 0x10000) {
                append_u_escape(out, cp);
            } else {
                // Splits the code point into a UTF-16 surrogate pair. For U+1F600, v = 0xF600, the
                // high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
                const char32_t v = cp - 0x10000;
                append_u_escape(out, 0xD800 + (v >> 10));
                append_u_escape(out, 0xDC00 + (v & 0x3FF));
            }
        } else {
            out += static_cast<char>(cp);
        }
    }
    out += '"';
    return out;
}

std::string json_real_literal(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("A settings value must be a finite number.");
    // Shortest round-trip digits and their decimal exponent, from the scientific form "d.ddde±x".
    char buf[64];
    // Scientific form without a precision gives the shortest digits that round-trip, for example
    // 0.02 as "2e-02" and 123.45 as "1.2345e+02".
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, result.ptr);
    const size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;

    // Exponents -4..15 use plain form. "2e-02" becomes "0." + one zero + "2" = "0.02",
    // "1.2345e+02" splits its digits after three to give "123.45", and "5e+00" is padded to "5"
    // with ".0" appended.
    if (exponent >= -4 && exponent < 16) {
        std::string plain;
        if (exponent < 0) {
            plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            const size_t int_len = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= int_len) {
                plain = digits + std::string(int_len - digits.size(), '0') + ".0";
            } else {
                plain = digits.substr(0, int_len) + "." + digits.substr(int_len);
            }
        }
        return sign + plain;
    }
    // Exponent form keeps at least one fraction digit and two exponent digits: 1e-05 is written
    // "1.0e-05" and 1.5e16 "1.5e+16".
    std::string out = sign + digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0") + "e";
    out += exponent < 0 ? "-" : "+";
    const std::string exp_digits = std::to_string(std::abs(exponent));
    if (exp_digits.size() < 2) out += "0";
    out += exp_digits;
    return out;
}

std::string with_overflowing_numbers_quoted(std::string_view json) {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    std::string out;
    out.reserve(json.size());
    for (size_t i = 0; i < json.size();) {
        const char c = json[i];
        // String literals are copied whole, stepping over each backslash escape, so digits inside
        // strings are never touched. An unterminated string runs to the end of the text.
        if (c == '"') {
            size_t end = i + 1;
            while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, json.size());
            out.append(json.substr(i, end - i));
            i = end;
            continue;
        }
        if (c != '-' && !(c >= '0' && c <= '9')) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        // The token takes every following character that can appear in a number. A token that does
        // not fit the JSON number grammar, such as "1-2", is copied unchanged.
        while (end < json.size() &&
               std::string_view("0123456789+-.eE").find(json[end]) != std::string_view::npos)
            ++end;
        const std::string token(json.substr(i, end - i));
        // A token is quoted only when it matches the grammar yet nlohmann::json, asked not to
        // throw, still refuses it as a discarded value, as happens for 1e400.
        const bool overflows =
            std::regex_match(token, number) &&
            nlohmann::json::parse(token, nullptr, /*allow_exceptions=*/false).is_discarded();
        out += overflows ? "\"" + token + "\"" : token;
        i = end;
    }
    return out;
}

}  // namespace pemiko
