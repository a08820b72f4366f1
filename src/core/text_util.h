#pragma once
// Small text helpers shared by the whole core. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

// Blanks are the ASCII white-space characters.
std::string trim(std::string_view s);
std::string trim_left(std::string_view s);
std::string trim_right(std::string_view s);
// Lower / upper case of every character, Unicode-aware (ü -> Ü); invalid UTF-8 bytes pass through.
std::string to_lower(std::string_view s);
std::string to_upper(std::string_view s);
// First character upper case, every following character lower case ("my Report" -> "My report").
std::string capitalise(std::string_view s);
// How often `part` occurs in `s` without overlapping; 0 for an empty part.
size_t occurrences(std::string_view s, std::string_view part);
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);
// As replace_all, with ASCII letters of `from` matched in any letter case.
std::string replace_all_ignoring_case(std::string_view s, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view s, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
bool contains(std::string_view haystack, std::string_view needle);
bool is_blank(std::string_view s);
// Upper case becomes lower and lower becomes upper, letter by letter ("aB1" -> "Ab1").
std::string swap_case(std::string_view s);
// Number of characters (code points); a stray byte counts as one.
size_t code_point_count(std::string_view s);
// Whether `s` is exactly one character and that character is a letter (Unicode-aware).
bool is_single_letter(std::string_view s);
// The first `count` characters (code points) of a UTF-8 text; stray bytes count as one character.
std::string_view first_characters(std::string_view s, size_t count);
// Shortest text that reads back as the same double, with ".0" for whole numbers ("0.5", "2.0").
std::string shortest_decimal(double value);

}  // namespace pemiko
