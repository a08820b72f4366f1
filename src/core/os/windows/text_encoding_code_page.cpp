/*
 * Converts between a Windows code page and UTF-8 so that bytes survive the round trip. A byte the
 * code page cannot decode becomes the code point U+DC00 + byte in the UTF-8 text, and encoding
 * turns such code points back into that byte; for UTF-8 itself only invalid bytes are escaped.
 * Encoding gathers ordinary characters into runs and converts each run in one call. A character
 * the code page lacks becomes "?" and clears the exact flag.
 */
#include <windows.h>

#include "core/os/windows/code_page.h"
#include "core/text_encoding.h"
#include "core/utf8.h"

namespace pemiko {

namespace {

// A byte the code page cannot decode is kept as U+DC00 + byte.
constexpr char32_t kEscapeBase = 0xDC00;

// For example, byte 0x9F becomes U+DC9F, which takes three UTF-8 bytes.
void append_escaped(std::string& out, unsigned char byte) { append_utf8(out, kEscapeBase + byte); }

// On Windows, wchar_t and char16_t are both UTF-16 units, so the units copy over one by one.
std::wstring wide_from(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
std::u16string u16_from(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }

// Decodes `bytes` exactly: fails when a byte is invalid or when encoding the result again would
// not give the same bytes (a best-fit mapping).
bool decode_exactly(std::string_view bytes, unsigned code_page, std::wstring& out) {
    // Empty input counts as decoded and leaves `out` as it was.
    if (bytes.empty()) return true;
    const int n = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                                      static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0) return false;
    out.assign(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                        out.data(), n);
    // Encoding the result again catches best-fit decodes, where different bytes would come back;
    // only identical bytes count as exact.
    const int m = WideCharToMultiByte(code_page, 0, out.data(), n, nullptr, 0, nullptr, nullptr);
    std::string back(static_cast<std::size_t>(m > 0 ? m : 0), '\0');
    if (m > 0) WideCharToMultiByte(code_page, 0, out.data(), n, back.data(), m, nullptr, nullptr);
    return back == bytes;
}

std::string utf8_bytes_to_utf8(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8(bytes, i, cp);
        // A byte that starts no valid UTF-8 sequence is escaped alone, and decoding resumes at the
        // next byte.
        if (len == 0) {
            append_escaped(out, static_cast<unsigned char>(bytes[i++]));
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return out;
}

// Encodes a run of ordinary characters; sets `exact` to false when one had to become "?".
void encode_run(std::u16string& run, unsigned code_page, EncodedText& text) {
    if (run.empty()) return;
    const auto wide = wide_from(run);
    // For UTF-8 the default character and its flag must be null and best-fit flags are not
    // allowed, so there exactness is lost only when the conversion fails.
    const bool utf8 = code_page == CP_UTF8;
    BOOL used_default = FALSE;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* default_char = utf8 ? nullptr : "?";
    BOOL* used = utf8 ? nullptr : &used_default;
    const int n = WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()), nullptr,
                                      0, default_char, used);
    if (n > 0) {
        std::string bytes(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()), bytes.data(), n,
                            default_char, used);
        text.bytes += bytes;
    }
    if (used_default || n <= 0) text.exact = false;
    run.clear();
}

}  // namespace

std::string to_utf8_from_code_page(std::string_view bytes, unsigned code_page) {
    if (code_page == CP_UTF8) return utf8_bytes_to_utf8(bytes);
    std::wstring wide;
    if (decode_exactly(bytes, code_page, wide)) return utf8_from_utf16(u16_from(wide));
    // Some byte does not decode: go character by character and keep the bad bytes escaped.
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A lead byte with a byte after it is tried as a two-byte character. When that pair fails,
        // only the lead byte is escaped, and the following byte is tried on its own.
        const std::size_t len = IsDBCSLeadByteEx(code_page, byte) && i + 1 < bytes.size() ? 2 : 1;
        if (decode_exactly(bytes.substr(i, len), code_page, wide)) {
            out += utf8_from_utf16(u16_from(wide));
            i += len;
        } else {
            append_escaped(out, byte);
            ++i;
        }
    }
    return out;
}

EncodedText from_utf8_to_code_page(std::string_view utf8, unsigned code_page) {
    EncodedText text;
    std::u16string run;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        // Surrogate code points are let through the decoder so that escaped bytes and other
        // surrogates can be told apart below.
        const std::size_t len = decode_utf8(utf8, i, cp, /*allow_surrogates=*/true);
        if (len == 0) {
            // Not UTF-8 at all: the byte goes out as it came in.
            encode_run(run, code_page, text);
            text.bytes += utf8[i++];
            continue;
        }
        i += len;
        // U+DC80..U+DCFF turn back into the byte they escape, e.g. U+DC9F gives 0x9F; the pending
        // run is encoded first to keep the order.
        if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF) {
            encode_run(run, code_page, text);
            text.bytes += static_cast<char>(cp - kEscapeBase);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            encode_run(run, code_page, text);
            text.bytes += '?';
            text.exact = false;
        } else {
            run += utf16_units(cp);
        }
    }
    encode_run(run, code_page, text);
    return text;
}

std::string to_utf8_from_system(std::string_view bytes) { return to_utf8_from_code_page(bytes, GetACP()); }

std::string from_utf8_to_system(std::string_view utf8) {
    return from_utf8_to_code_page(utf8, GetACP()).bytes;
}

bool representable_in_system(std::string_view utf8) { return from_utf8_to_code_page(utf8, GetACP()).exact; }

}  // namespace pemiko
