/*
 * Maps the case of single code points, and tells letters, through the wchar_t ctype facet of the
 * C.UTF-8 locale, which is looked up once. Where that locale is missing, each code point maps to
 * itself and none counts as a letter.
 */
#include <locale>

#include "core/character_case.h"

namespace pemiko {

namespace {

// wchar_t holds a whole code point here.
const std::ctype<wchar_t>* unicode_ctype() {
    static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
        try {
            static const std::locale loc("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(loc);
        } catch (...) {
            return nullptr;
        }
    }();
    return facet;
}

}  // namespace

char32_t lower_case_of(char32_t cp) {
    const auto* f = unicode_ctype();
    return f ? static_cast<char32_t>(f->tolower(static_cast<wchar_t>(cp))) : cp;
}

char32_t upper_case_of(char32_t cp) {
    const auto* f = unicode_ctype();
    return f ? static_cast<char32_t>(f->toupper(static_cast<wchar_t>(cp))) : cp;
}

bool is_letter(char32_t cp) {
    const auto* f = unicode_ctype();
    return f && f->is(std::ctype_base::alpha, static_cast<wchar_t>(cp));
}

}  // namespace pemiko
