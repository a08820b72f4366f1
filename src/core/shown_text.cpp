/*
 * Reshapes text for display by counting characters rather than bytes. characters_of splits a UTF-8
 * text into one slice per character, and the first two functions count and copy those slices.
 * with_long_words_breakable puts break chances into long runs that have no blank.
 * shortened_in_middle keeps the head and tail around a "…" mark. joined_paragraphs unifies line
 * endings and merges neighbouring non-blank lines.
 */
#include "core/shown_text.h"

#include <vector>

#include "core/text_util.h"
#include "core/utf8.h"

namespace pemiko {

namespace {

// Each character's bytes; a byte that starts no sequence counts as one character.
std::vector<std::string_view> characters_of(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        // decode_utf8 returns 0 for a byte that starts no valid sequence; taking at least 1 keeps
        // the loop moving and makes that byte a character of its own.
        const std::size_t length = std::max<std::size_t>(1, decode_utf8(text, i, cp));
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool is_space(std::string_view character) {
    return character.size() == 1 &&
           (character[0] == ' ' || character[0] == '\n' || character[0] == '\t' || character[0] == '\r');
}

}  // namespace

std::string with_long_words_breakable(std::string_view text, std::size_t max_characters) {
    std::string out;
    std::size_t run = 0;
    for (std::string_view character : characters_of(text)) {
        // A blank or an existing break chance resets the run, so text that was already made
        // breakable gets no second mark beside it.
        if (is_space(character) || character == kBreakChance) {
            run = 0;
        } else if (max_characters > 0 && run == max_characters) {
            out += kBreakChance;
            run = 1;
        } else {
            ++run;
        }
        out += character;
    }
    return out;
}

std::string shortened_in_middle(std::string_view text, std::size_t max_characters) {
    const std::vector<std::string_view> characters = characters_of(text);
    if (characters.size() <= max_characters) return std::string(text);
    // A limit of 0 leaves no room even for the mark, and the subtraction below needs at least 1.
    if (max_characters == 0) return {};
    const std::size_t kept = max_characters - 1;
    // For 8 characters and a limit of 6: kept 5, head 3, tail 2, so "abcdefgh" becomes "abc…gh";
    // the head gets the larger half.
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    std::string out;
    for (std::size_t i = 0; i < head; ++i) out += characters[i];
    out += "\xE2\x80\xA6";
    for (std::size_t i = characters.size() - tail; i < characters.size(); ++i) out += characters[i];
    return out;
}

std::string joined_paragraphs(std::string_view text) {
    // CR LF is replaced before a lone CR, so a Windows line ending becomes one break rather than
    // two.
    const std::string unified = replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
    const bool ends_with_break = !unified.empty() && unified.back() == '\n';
    std::vector<std::string> lines = split(unified, "\n");
    // split leaves an empty last piece after a final break; dropping it and adding the break back
    // at the end keeps a trailing newline from becoming a blank line.
    if (ends_with_break) lines.pop_back();
    std::vector<std::string> shown;
    bool in_paragraph = false;
    for (const std::string& line : lines) {
        if (is_blank(line)) {
            shown.push_back(line);
            in_paragraph = false;
        } else if (in_paragraph) {
            shown.back() += ' ' + trim(line);
        } else {
            shown.push_back(trim_right(line));
            in_paragraph = true;
        }
    }
    return join(shown, "\n") + (ends_with_break ? "\n" : "");
}

}  // namespace pemiko
