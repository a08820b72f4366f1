/*
 * Tests the text helpers: UTF-8 aware case changes, splitting, joining, plain and case-insensitive
 * replacement, trimming, character counting, decimal text and the single-letter check. Bytes that
 * are not valid UTF-8 pass through unchanged and count as one character each.
 */
#include "core/text_util.h"

#include <gtest/gtest.h>

namespace pemiko {

TEST(TextUtil, CapitaliseIsUnicodeAware) {
    EXPECT_EQ(capitalise("my Report"), "My report");
    EXPECT_EQ(capitalise("CLICK OR CTRL"), "Click or ctrl");
    EXPECT_EQ(capitalise("über GRÜSSE"), "Über grüsse");
    EXPECT_EQ(capitalise(""), "");
    // The literal is split after \xff so that B is not read as part of the hex escape.
    EXPECT_EQ(to_lower(std::string("A\xff" "B")), std::string("a\xff" "b"));  // stray bytes survive
}

TEST(TextUtil, SplitJoinReplaceTrim) {
    // A trailing delimiter gives a final empty piece, and an empty input gives one empty piece
    // rather than none.
    EXPECT_EQ(split("a`'`b`'`", "`'`"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(join({"a", "b"}, " + "), "a + b");
    EXPECT_EQ(replace_all("aXbXX", "X", "yy"), "ayybyyyy");
    EXPECT_EQ(trim(" \t x y \r\n"), "x y");
}

TEST(TextUtil, ReplaceIgnoringCaseAndFirstCharacters) {
    EXPECT_EQ(replace_all_ignoring_case("Left LEFT left lEfT", "left", "Right"), "Right Right Right Right");
    EXPECT_EQ(replace_all_ignoring_case("Type:a TYPE:b", "type:", ""), "a b");
    // An empty pattern leaves the text unchanged instead of matching between every character.
    EXPECT_EQ(replace_all_ignoring_case("abc", "", "x"), "abc");
    EXPECT_EQ(first_characters("über", 2), "üb");  // a two-byte character counts once
    EXPECT_EQ(first_characters("ab", 10), "ab");
    const std::string stray = "\xff\xfe!";
    EXPECT_EQ(first_characters(stray, 2), stray.substr(0, 2));  // stray bytes count one each
}

TEST(TextUtil, ShortestDecimal) {
    EXPECT_EQ(shortest_decimal(0.5), "0.5");
    // Whole numbers keep a trailing .0.
    EXPECT_EQ(shortest_decimal(2.0), "2.0");
    EXPECT_EQ(shortest_decimal(0.1), "0.1");
    EXPECT_EQ(shortest_decimal(5.0), "5.0");
}

TEST(TextUtil, SwapCaseAndCharacterTests) {
    // Here \\x0d is a backslash followed by plain letters, so x and d are swapped too.
    EXPECT_EQ(swap_case("aB1\\x0d"), "Ab1\\X0D");
    EXPECT_EQ(swap_case("ü"), "Ü");
    EXPECT_EQ(code_point_count("aü€"), 3u);
    EXPECT_EQ(code_point_count(std::string("\xff" "a")), 2u);  // a stray byte is one character
    EXPECT_TRUE(is_single_letter("a"));
    EXPECT_TRUE(is_single_letter("é"));
    EXPECT_FALSE(is_single_letter("ab"));
    EXPECT_FALSE(is_single_letter("1"));
    EXPECT_FALSE(is_single_letter("!"));
    EXPECT_FALSE(is_single_letter(""));
}

}  // namespace pemiko
