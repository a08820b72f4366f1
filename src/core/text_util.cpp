/*
 * Implements the shared text helpers over UTF-8 byte strings. Case mapping decodes each code point
 * with decode_utf8 and maps ASCII directly. Other code points go through lower_case_of and
 * upper_case_of and are encoded again, while bytes that start no sequence are copied unchanged.
 * Searching, replacing, splitting and joining work on raw bytes, so patterns match byte for byte.
 * Trimming and blank tests look only at ASCII whitespace, and character counting treats an
 * undecodable byte as one character.
 */
#include "core/text_util.h"

#include "core/utf8.h"

#include <charconv>
#include <cmath>
#include <cwctype>

#include "core/character_case.h"

namespace pemiko {

namespace {

// Every byte here is below 0x80, so a byte of a multi-byte character never matches and trimming
// never cuts into a UTF-8 sequence.
bool is_blank_char(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

template <typename Map>
std::string map_case(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const size_t len = decode_utf8(s, i, cp);
        // An invalid byte is copied as it is and the scan moves on by one byte, so those bytes
        // come out unchanged.
        if (len == 0) {
            out += s[i++];
            continue;
        }
        // lower_cp and upper_cp map ASCII to ASCII, so a one-byte code point can be written back
        // as a single byte.
        if (len == 1) {
            out += static_cast<char>(map(cp));
        } else {
            append_utf8(out, map(cp));
        }
        i += len;
    }
    return out;
}

char32_t lower_cp(char32_t cp) {
    // An ASCII letter and its other case differ by 32, e.g. 'A' (65) and 'a' (97).
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    return lower_case_of(cp);
}

char32_t upper_cp(char32_t cp) {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    return upper_case_of(cp);
}

}  // namespace

std::string trim_left(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && is_blank_char(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string trim_right(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && is_blank_char(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) { return trim_left(trim_right(s)); }

std::string to_lower(std::string_view s) { return map_case(s, lower_cp); }
std::string to_upper(std::string_view s) { return map_case(s, upper_cp); }

std::string capitalise(std::string_view s) {
    if (s.empty()) return {};
    char32_t cp = 0;
    size_t len = decode_utf8(s, 0, cp);
    // If the first byte is invalid it stands alone as the first character; to_upper leaves it
    // unchanged and the rest is lowered.
    if (len == 0) len = 1;
    return to_upper(s.substr(0, len)) + to_lower(s.substr(len));
}

size_t occurrences(std::string_view s, std::string_view part) {
    if (part.empty()) return 0;
    size_t count = 0;
    // The next search starts after the whole match, so "aaaa" holds "aa" twice, not three times.
    for (size_t pos = s.find(part); pos != std::string_view::npos; pos = s.find(part, pos + part.size()))
        ++count;
    return count;
}

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position, so the text is returned unchanged instead.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string replace_all_ignoring_case(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    // Only ASCII A–Z are folded; other bytes, including those of multi-byte letters, must match
    // exactly.
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // The pattern is compared byte by byte at each position. On a miss only one byte is
        // copied, so a match may start at any later byte.
        bool match = i + from.size() <= s.size();
        for (size_t k = 0; match && k < from.size(); ++k) match = fold(s[i + k]) == fold(from[k]);
        if (match) {
            out.append(to);
            i += from.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    // With an empty separator the whole text is the only part.
    if (separator.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    while (true) {
        const size_t hit = s.find(separator, pos);
        if (hit == std::string_view::npos) break;
        parts.emplace_back(s.substr(pos, hit - pos));
        pos = hit + separator.size();
    }
    // The rest after the last separator is always added, so n separators give n+1 parts and an
    // empty text gives one empty part; "a,,b" split at "," gives "a", "", "b".
    parts.emplace_back(s.substr(pos));
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

bool is_blank(std::string_view s) {
    for (char c : s)
        if (!is_blank_char(c)) return false;
    return true;
}

std::string swap_case(std::string_view s) {
    return map_case(s, [](char32_t cp) {
        const char32_t lower = lower_cp(cp);
        // A code point that has a lower-case form is lowered and any other is raised; ASCII digits
        // and symbols come back unchanged.
        return lower != cp ? lower : upper_cp(cp);
    });
}

size_t code_point_count(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        char32_t cp = 0;
        const size_t len = decode_utf8(s, i, cp);
        i += len == 0 ? 1 : len;
    }
    return count;
}

bool is_single_letter(std::string_view s) {
    char32_t cp = 0;
    // The first character must decode and take up the whole text, so "ab" or a lone invalid byte
    // gives false.
    if (s.empty() || decode_utf8(s, 0, cp) != s.size()) return false;
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return is_letter(cp);
}

std::string_view first_characters(std::string_view s, size_t count) {
    size_t i = 0;
    // Stops after count characters or at the end of the text, whichever comes first. The result is
    // a view into s and is valid only while s's storage lives.
    for (size_t n = 0; n < count && i < s.size(); ++n) {
        char32_t cp = 0;
        const size_t len = decode_utf8(s, i, cp);
        i += len == 0 ? 1 : len;
    }
    return s.substr(0, i);
}

std::string shortest_decimal(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // On a conversion error the text is empty. to_chars gives the shortest round-trip form, so 2.0
    // prints as "2". ".0" is added only when the text has no point and no exponent, and never for
    // infinity or NaN.
    std::string out(buf, ec == std::errc{} ? end : buf);
    if (std::isfinite(value) && out.find_first_of(".eE") == std::string::npos) out += ".0";
    return out;
}

}  // namespace pemiko
