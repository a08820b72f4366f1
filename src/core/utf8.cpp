/*
 * Converts between UTF-8 bytes, code points and UTF-16. decode_utf8 is the single validator: it
 * reads one sequence and reports 0 for any malformed one. The other functions build on it and
 * either stop at a bad byte or put U+FFFD in its place and move on by one byte. append_utf8 and
 * utf16_units encode single code points, and the UTF-16 conversions join or replace surrogates.
 */
#include "core/utf8.h"

namespace pemiko {

namespace {

bool is_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

}  // namespace

std::size_t decode_utf8(std::string_view s, std::size_t i, char32_t& cp, bool allow_surrogates) {
    // s[i] is read without a bounds check, so i must be below s.size().
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xxxxxxx means 1, 110xxxxx 2, 1110xxxx 3 and
    // 11110xxx 4; a continuation byte (10xxxxxx) or 0xF8 and above gives 0.
    const std::size_t len = b < 0x80           ? 1
                            : (b >> 5) == 0x6  ? 2
                            : (b >> 4) == 0xE  ? 3
                            : (b >> 3) == 0x1E ? 4
                                               : 0;
    if (len == 0 || i + len > s.size()) return 0;
    char32_t value = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0;
        value = (value << 6) | (c & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms: a two-byte sequence must encode at least 0x80, so C0 80 (value 0)
    // fails.
    if (value < smallest[len] || value > 0x10FFFF) return 0;
    if (is_surrogate(value) && !allow_surrogates) return 0;
    cp = value;
    return len;
}

void append_utf8(std::string& out, char32_t cp) {
    // The branches follow the UTF-8 length bands; U+00E9 takes the second and gives C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : code_points(text)) append_utf8(out, cp);
    return out;
}

std::vector<char32_t> code_points(std::string_view utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8(utf8, i, cp);
        // Each stray byte yields one U+FFFD, and the scan advances by a single byte.
        out.push_back(len ? cp : kReplacementCharacter);
        i += len ? len : 1;
    }
    return out;
}

std::u16string utf16_units(char32_t cp) {
    if (cp < 0x10000) return std::u16string(1, static_cast<char16_t>(cp));
    // Above U+FFFF the offset from 0x10000 is split into its high and low 10 bits; U+1F600 has
    // offset 0xF600, which gives D83D DE00.
    cp -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (cp >> 10)), static_cast<char16_t>(0xDC00 + (cp & 0x3FF))};
}

std::u16string utf16_from_utf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t cp : code_points(utf8)) out += utf16_units(cp);
    return out;
}

std::string utf8_from_utf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        // Only a high surrogate followed by a low one forms a pair; a lone high or low unit
        // becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            append_utf8(out, is_surrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    return out;
}

}  // namespace pemiko
