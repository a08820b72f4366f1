#include "core/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pemiko {

TEST(ShownText, LongWordsGetChancesToBreakSoAWindowCanWrapThem) {
    const std::string z(kBreakChance);
    EXPECT_EQ(with_long_words_breakable("a bcdefg hi", 3), "a bcd" + z + "efg hi");
    EXPECT_EQ(with_long_words_breakable("abcdefg", 3), "abc" + z + "def" + z + "g");
    EXPECT_EQ(with_long_words_breakable("abc def", 3), "abc def");             // words that fit stay whole
    EXPECT_EQ(with_long_words_breakable("ab\ncdef", 3), "ab\ncde" + z + "f");  // a line break ends a word
    // A character of several bytes counts once and is never cut.
    EXPECT_EQ(with_long_words_breakable("ééééé", 2), "éé" + z + "éé" + z + "é");
    // Done twice, the text stays as it was after the first time.
    const std::string once = with_long_words_breakable(std::string(300, 'x'), 60);
    EXPECT_EQ(once.find(z), 60u);
    EXPECT_EQ(with_long_words_breakable(once, 60), once);
}

TEST(ShownText, LongTextsAreShortenedInTheMiddle) {
    EXPECT_EQ(shortened_in_middle("/home/user/work", 20), "/home/user/work");
    EXPECT_EQ(shortened_in_middle("abcdefghij", 5), "ab…ij");
    EXPECT_EQ(shortened_in_middle("abcdefghij", 6), "abc…ij");
    EXPECT_EQ(shortened_in_middle("ü123456789ä", 5), "ü1…9ä");
    EXPECT_EQ(shortened_in_middle("abc", 0), "");
}

TEST(ShownText, ParagraphsBrokenForAnotherWidthBecomeOneLineEach) {
    const std::string licence =
        "MIT License\n\nPermission is hereby granted, free of charge,\nto any person obtaining a copy\n"
        "of this software.\n\nTHE SOFTWARE IS PROVIDED \"AS IS\".\n";
    EXPECT_EQ(
        joined_paragraphs(licence),
        "MIT License\n\nPermission is hereby granted, free of charge, to any person obtaining a copy of "
        "this software.\n\nTHE SOFTWARE IS PROVIDED \"AS IS\".\n");
    EXPECT_EQ(joined_paragraphs("a\r\nb\r\n\r\nc"), "a b\n\nc");
    EXPECT_EQ(joined_paragraphs(""), "");
}

}  // namespace pemiko
