#include "core/json_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace pemiko {
namespace {

TEST(JsonText, RealsAlwaysCarryAPointAndReadBackExactly) {
    const std::pair<double, std::string> cases[] = {
        {5.0, "5.0"},
        {0.02, "0.02"},
        {1.0, "1.0"},
        {0.5, "0.5"},
        {2.5, "2.5"},
        {100.0, "100.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-4, "0.0001"},
        {1.5e-5, "1.5e-05"},
        {1e16, "1.0e+16"},
        {123456789012345.6, "123456789012345.6"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-2.5, "-2.5"},
        {5e-324, "5.0e-324"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(json_real_literal(value), text);
        double back = 0;
        // std::from_chars reads the literal back, and the result must equal the input exactly, not
        // just nearly.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    // Infinity and NaN have no JSON literal and throw invalid_argument.
    EXPECT_THROW(json_real_literal(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(json_real_literal(std::nan("")), std::invalid_argument);
}

// 1e-400 underflows rather than overflows, so it keeps its form. Digits inside a string, even an
// unclosed one, and tokens that are not numbers are left alone.
TEST(JsonText, OnlyNumbersTooLargeForADoubleAreQuoted) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": 1e400})", R"({"a": "1e400"})"},
        {R"([-1.5E+999, 2])", R"(["-1.5E+999", 2])"},
        {R"({"a": 1e300, "b": 1e-400, "c": -0.0})", R"({"a": 1e300, "b": 1e-400, "c": -0.0})"},
        {R"({"1e400": "x 1e400 \" 1e400"})", R"({"1e400": "x 1e400 \" 1e400"})"},
        {R"({"a": 1.2.3e999, "b": 01e999})", R"({"a": 1.2.3e999, "b": 01e999})"},  // no numbers at all
        {R"({"a": "unclosed 1e400)", R"({"a": "unclosed 1e400)"},
    };
    for (const auto& [json, quoted] : cases) EXPECT_EQ(with_overflowing_numbers_quoted(json), quoted) << json;
}

TEST(JsonText, StringsArePureAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Users\\Tomas\\Flows", R"("C:\\Users\\Tomas\\Flows")"},
        {"/home/tom\xc3\xa1s/flows", R"("/home/tom\u00e1s/flows")"},
        {"\xe2\x82\xac", R"("\u20ac")"},
        {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},  // beyond the basic plane: a surrogate pair
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\nb\tc\r\b\f\x01\x7f", R"("a\nb\tc\r\b\f\u0001\u007f")"},
        {"bad \xff byte \xc3", R"("bad \ufffd byte \ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},  // an encoded surrogate is not valid UTF-8
        {"", R"("")"},
    };
    for (const auto& [text, literal] : cases) EXPECT_EQ(json_string_literal(text), literal);
}

}  // namespace
}  // namespace pemiko
