// The two parsing functions the recorder needs, built only while the line-language module is
// missing from the tree (see src/CMakeLists.txt).

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

#include "core/line_language.h"

namespace pemiko {

namespace {

long long first_signed_integer(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        long long v = 0;
        std::from_chars(text.data() + i, text.data() + end, v);
        return i > 0 && text[i - 1] == '-' ? -v : v;
    }
    return 0;
}

}  // namespace

Coords coords_of(std::string_view line) {
    Coords c;
    const size_t open = line.find('(');
    if (open != std::string_view::npos) {
        const size_t comma = line.find(',', open);
        if (comma != std::string_view::npos)
            c.x = first_signed_integer(line.substr(open + 1, comma - open - 1));
    }
    const size_t comma = line.find(',');
    if (comma != std::string_view::npos) {
        const size_t close = line.find(')', comma);
        if (close != std::string_view::npos)
            c.y = first_signed_integer(line.substr(comma + 1, close - comma - 1));
    }
    return c;
}

double float_in(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        size_t j = i;
        if (text[j] == '+' || text[j] == '-') ++j;
        size_t k = j;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
        size_t end = k;
        if (k < text.size() && text[k] == '.' && k + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[k + 1]))) {
            end = k + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        } else if (k == j) {
            continue;
        }
        return std::strtod(std::string(text.substr(i, end - i)).c_str(), nullptr);
    }
    return 0.0;
}

}  // namespace pemiko
