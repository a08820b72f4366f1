/*
 * Maps case and tells letters through the system's locale-invariant tables, one code point at a
 * time, passing each as its UTF-16 units.
 */
#include <windows.h>

#include <string>

#include "core/character_case.h"
#include "core/utf8.h"

namespace pemiko {

namespace {

char32_t map_case(char32_t cp, DWORD flags) {
    const std::u16string in = utf16_units(cp);
    wchar_t out[4] = {};
    const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, reinterpret_cast<const wchar_t*>(in.data()),
                                static_cast<int>(in.size()), out, 4, nullptr, nullptr, 0);
    if (n <= 0 || n != static_cast<int>(in.size())) return cp;  // only one-to-one mappings
    // The result is decoded back to code points; anything but exactly one returns the input
    // unchanged.
    const auto mapped = code_points(utf8_from_utf16(std::u16string(out, out + n)));
    return mapped.size() == 1 ? mapped[0] : cp;
}

}  // namespace

char32_t lower_case_of(char32_t cp) { return map_case(cp, LCMAP_LOWERCASE); }
char32_t upper_case_of(char32_t cp) { return map_case(cp, LCMAP_UPPERCASE); }

bool is_letter(char32_t cp) {
    const std::u16string units = utf16_units(cp);
    // Two entries, one per UTF-16 unit, since a code point above U+FFFF takes a surrogate pair.
    WORD types[2] = {};
    if (!GetStringTypeW(CT_CTYPE1, reinterpret_cast<const wchar_t*>(units.data()),
                        static_cast<int>(units.size()), types))
        return false;
    return (types[0] & C1_ALPHA) != 0;
}

}  // namespace pemiko
