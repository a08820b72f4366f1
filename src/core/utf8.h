#pragma once
// UTF-8 and UTF-16 at the edges of the program: typing text, the clipboard, keyboard
// characters and the Windows API all speak in code points or UTF-16.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the sequence that starts at s[i]; returns its length, or 0 when s[i] starts no
// well-formed sequence (stray continuation byte, overlong form, truncated sequence, a value
// above U+10FFFF). Encoded surrogates are accepted only with `allow_surrogates`.
std::size_t decode_utf8(std::string_view s, std::size_t i, char32_t& cp, bool allow_surrogates = false);
void append_utf8(std::string& out, char32_t cp);

// Every character of `utf8`; a byte that starts no sequence becomes U+FFFD.
std::vector<char32_t> code_points(std::string_view utf8);

// Whether every byte belongs to a well-formed sequence.
bool is_valid_utf8(std::string_view text);
// The text with each byte that starts no sequence replaced by U+FFFD, so it can be shown.
std::string valid_utf8(std::string_view text);

// UTF-16 with surrogate pairs above U+FFFF; invalid UTF-8 bytes become U+FFFD.
std::u16string utf16_from_utf8(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string utf8_from_utf16(std::u16string_view utf16);

// The UTF-16 code units of one code point: one, or a surrogate pair.
std::u16string utf16_units(char32_t cp);

}  // namespace pemiko
