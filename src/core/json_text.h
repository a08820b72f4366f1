#pragma once
// The JSON literals of the settings file, written by hand so the layout is exactly ours.

#include <string>
#include <string_view>

namespace pemiko {

// A quoted JSON string in pure ASCII: quote and backslash escaped, control characters as \n,
// \r, \t, \b, \f or \u00XX, every non-ASCII character as \uXXXX (a surrogate pair beyond the
// basic plane). Bytes that are not valid UTF-8 are written as U+FFFD.
std::string json_string_literal(std::string_view utf8);

// The shortest text that reads back as the same double, always with a point: "5.0", "0.02",
// "1.5e+16", "1.0e-05". Plain notation from 1e-4 up to 1e16, exponent notation outside.
// Only finite values; std::invalid_argument otherwise.
std::string json_real_literal(double value);

// The JSON text with each number that no double can hold (1e400) written as a string of its own
// digits, so that such a number spoils its own value only and the rest of the file still reads.
// Every other byte is kept.
std::string with_overflowing_numbers_quoted(std::string_view json);

}  // namespace pemiko
