/*
 * Tests the UTF-8 helpers. decode_utf8 reads one code point at an offset and returns its byte
 * length, or 0 when it rejects the sequence. The UTF-16 conversions split and join surrogate
 * pairs. code_points, valid_utf8 and utf8_from_utf16 put a replacement character where input
 * cannot be decoded.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace pemiko {

TEST(Utf8, DecodesWellFormedSequencesOnly) {
    const struct {
        std::string bytes;
        std::size_t length;  // 0: rejected
        char32_t cp;
    } cases[] = {
        {"a", 1, U'a'},
        {"\xC3\xA9", 2, U'é'},
        {"\xE2\x82\xAC", 3, U'€'},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"\x80", 0, 0},              // stray continuation byte
        {"\xC0\xAF", 0, 0},          // overlong "/"
        {"\xE0\x80\xAF", 0, 0},      // overlong "/"
        {"\xE2\x82", 0, 0},          // truncated
        {"\xF4\x90\x80\x80", 0, 0},  // above U+10FFFF
        {"\xED\xB2\x80", 0, 0},      // an encoded surrogate
        {"\xC3\x28", 0, 0},          // bad continuation
    };
    for (const auto& c : cases) {
        char32_t cp = 0;
        // Decoding starts at offset 0, and the full byte string is printed on failure.
        EXPECT_EQ(decode_utf8(c.bytes, 0, cp), c.length) << c.bytes;
        // cp is compared only for accepted cases, so the test makes no claim about what a rejected
        // sequence leaves in it.
        if (c.length) {
            EXPECT_EQ(cp, c.cp) << c.bytes;
        }
    }
    char32_t cp = 0;
    // With allow_surrogates, the encoded surrogate that the table rejects is accepted, and it
    // decodes to the low-surrogate value 0xDC80.
    EXPECT_EQ(decode_utf8("\xED\xB2\x80", 0, cp, /*allow_surrogates=*/true), 3u);
    EXPECT_EQ(cp, 0xDC80u);
}

TEST(Utf8, Utf16RoundTripWithSurrogatePairs) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    const std::u16string units = utf16_from_utf8(text);
    EXPECT_EQ(units, (std::u16string{u'a', u'é', u'€', 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(utf8_from_utf16(units), text);
    EXPECT_EQ(utf16_units(U'\U0001F600'), (std::u16string{0xD83D, 0xDE00}));
}

TEST(Utf8, BrokenInputBecomesReplacementCharacters) {
    EXPECT_EQ(code_points("a\xFF"
                          "b"),
              (std::vector<char32_t>{U'a', kReplacementCharacter, U'b'}));
    // Each lone surrogate, high or low, becomes one replacement character (three bytes in UTF-8),
    // and the unit beside it is kept.
    EXPECT_EQ(utf8_from_utf16(std::u16string{u'x', 0xD83D}), "x\xEF\xBF\xBD");  // lone high surrogate
    EXPECT_EQ(utf8_from_utf16(std::u16string{0xDE00, u'y'}), "\xEF\xBF\xBDy");  // lone low surrogate

    for (const std::string good : {"", "plain", "Zo\xC3\xAB \xF0\x9F\x99\x82"}) {
        EXPECT_TRUE(is_valid_utf8(good)) << good;
        EXPECT_EQ(valid_utf8(good), good);
    }
    EXPECT_FALSE(is_valid_utf8("Type:caf\xE9"));
    // Each bad spot, the lone byte inside the word and the truncated lead at the end, becomes one
    // replacement character, and the rest is copied unchanged.
    EXPECT_EQ(valid_utf8("Type:caf\xE9 \xC3"), "Type:caf\xEF\xBF\xBD \xEF\xBF\xBD");
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // an encoded surrogate
}

}  // namespace pemiko
