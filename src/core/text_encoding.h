#pragma once
// Text files (workflows, the recent list) are stored in the system's code page: UTF-8 on Linux,
// the ANSI code page on Windows. The program works in UTF-8 and converts at the file boundary:
// decode what was read with to_utf8_from_system, encode what is written with
// from_utf8_to_system.
//
// Reading never loses a byte: a byte that is not valid in the code page becomes U+DC00 + byte
// (a lone low surrogate, which no real text contains), and writing turns it back into that
// byte, so a file with stray bytes is saved unchanged.

#include <string>
#include <string_view>

namespace pemiko {

std::string to_utf8_from_system(std::string_view bytes);

// Characters the code page cannot represent are written as "?"; ask
// representable_in_system first to warn the user.
std::string from_utf8_to_system(std::string_view utf8);

bool representable_in_system(std::string_view utf8);

}  // namespace pemiko
