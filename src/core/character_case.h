#pragma once
// Simple (one-to-one) Unicode case mapping and letter test of one character, from the C
// library's UTF-8 locale on Linux and from the system's invariant locale on Windows.

namespace pemiko {

char32_t lower_case_of(char32_t cp);
char32_t upper_case_of(char32_t cp);
bool is_letter(char32_t cp);

}  // namespace pemiko
