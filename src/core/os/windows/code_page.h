#pragma once
// The conversions of text_encoding.h for an explicit Windows code page, so that they can be
// tested with a multi-byte code page whatever the machine's ANSI code page is.

#include <string>
#include <string_view>

namespace pemiko {

std::string to_utf8_from_code_page(std::string_view bytes, unsigned code_page);

struct EncodedText {
    std::string bytes;
    bool exact = true;  // false when a character had to be written as "?"
};
EncodedText from_utf8_to_code_page(std::string_view utf8, unsigned code_page);

}  // namespace pemiko
