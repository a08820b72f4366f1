#include "core/text_encoding.h"

#include <gtest/gtest.h>

namespace pemiko {

// Whatever the system's code page, a file read and saved again keeps every byte.
TEST(TextEncoding, EveryByteSurvivesReadingAndWriting) {
    std::string all_bytes;
    for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
    const std::string samples[] = {
        all_bytes,
        "HardwareID: 17757\r\nType:plain\r\n",
        "\xE9t\xE9",                 // Latin-1 "été", not UTF-8
        "caf\xC3\xA9 \xE2\x82\xAC",  // UTF-8 "café €"
        "\xED\xB2\x80",              // an encoded surrogate, as some tools write
        "\x82",                      // a lone lead byte of double-byte code pages
    };
    for (const auto& bytes : samples) EXPECT_EQ(from_utf8_to_system(to_utf8_from_system(bytes)), bytes);
}

TEST(TextEncoding, PlainAsciiIsTheSameInEveryCodePage) {
    const std::string line = "Left-mouse click at (284, 531) {{~Name~}} ``nl`` \\ '";
    EXPECT_EQ(to_utf8_from_system(line), line);
    EXPECT_EQ(from_utf8_to_system(line), line);
    EXPECT_TRUE(representable_in_system(line));
}

}  // namespace pemiko
