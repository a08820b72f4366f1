#include "core/os/windows/code_page.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace pemiko {

namespace {

constexpr unsigned kWesternEuropean = 1252;
constexpr unsigned kJapanese = 932;

}  // namespace

TEST(CodePage, DecodesAndEncodesTheCodePagesCharacters) {
    const struct {
        unsigned code_page;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {kWesternEuropean, "\xE9t\xE9 \x80", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},  // été €
        {kJapanese, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},             // 日本
        {kJapanese, "a\\b", "a\\b"},                                             // ASCII stays
        {CP_UTF8, "caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_utf8_from_code_page(c.bytes, c.code_page), c.utf8) << c.code_page;
        const auto encoded = from_utf8_to_code_page(c.utf8, c.code_page);
        EXPECT_EQ(encoded.bytes, c.bytes) << c.code_page;
        EXPECT_TRUE(encoded.exact) << c.code_page;
    }
}

TEST(CodePage, InvalidBytesAreKeptAsEscapesAndWrittenBackUnchanged) {
    const struct {
        unsigned code_page;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        // A lead byte at the end, and one followed by a byte that cannot trail it.
        {kJapanese, "\x93\xFA\x82", "\xE6\x97\xA5\xED\xB2\x82"},
        {kJapanese, "\x82\x0A", "\xED\xB2\x82\n"},
        // Not UTF-8, and an encoded surrogate: each byte on its own.
        {CP_UTF8, "a\xFF", "a\xED\xB3\xBF"},
        {CP_UTF8, "\xED\xB2\x80", "\xED\xB3\xAD\xED\xB2\xB2\xED\xB2\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_utf8_from_code_page(c.bytes, c.code_page), c.utf8) << c.code_page;
        EXPECT_EQ(from_utf8_to_code_page(c.utf8, c.code_page).bytes, c.bytes) << c.code_page;
    }
}

TEST(CodePage, CharactersOutsideTheCodePageAreReported) {
    const auto encoded = from_utf8_to_code_page("x\xE6\x97\xA5y", kWesternEuropean);  // x日y
    EXPECT_EQ(encoded.bytes, "x?y");
    EXPECT_FALSE(encoded.exact);
    // No best-fit guess either: "ā" is not silently written as "a".
    const auto macron = from_utf8_to_code_page("\xC4\x81", kWesternEuropean);
    EXPECT_EQ(macron.bytes, "?");
    EXPECT_FALSE(macron.exact);
}

}  // namespace pemiko
