#pragma once
// Texts made fit for a window: a long word that would make a message box wider than the screen,
// a path too long for its label, a file whose lines were broken for another width.

#include <cstddef>
#include <string>
#include <string_view>

namespace pemiko {

// An invisible space that marks where a line may break (U+200B).
inline constexpr std::string_view kBreakChance = "\xE2\x80\x8B";

// The text with a break chance after every `max_characters` characters of a run without a space,
// so a window that wraps at spaces can also wrap a long name or path; it reads the same.
std::string with_long_words_breakable(std::string_view text, std::size_t max_characters);

// The text itself when it has at most `max_characters` characters; otherwise its start and its
// end around "…", `max_characters` characters in all.
std::string shortened_in_middle(std::string_view text, std::size_t max_characters);

// The text's paragraphs each on one line: lines that follow each other are joined with a space,
// blank lines stay as they are. A text box then wraps the paragraphs to its own width.
std::string joined_paragraphs(std::string_view text);

}  // namespace pemiko
