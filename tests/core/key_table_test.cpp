/*
 * Tests the key table that maps a code, taken from the second CSV column, to a key name, taken
 * from the first. parse_key_table reads text with quoted cells and either line ending.
 * read_key_table loads ctrl_keys_ref.csv from a directory and prints one line when it is missing.
 * The shipped table is checked against key_event_line.
 */
#include "core/key_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/listener_logic.h"

namespace pemiko {
namespace {

TEST(KeyTable, ParsesTwoColumnsWithQuotesAndLineEnds) {
    // A CRLF row, a quoted comma, an escaped backslash, a blank line that is skipped and a last
    // row with no newline together give four entries. A row with one column throws.
    const KeyTable t = parse_key_table("a,\\x01\r\n\",\",188\n\\,\\x1c\n\nz,90");
    EXPECT_EQ(t.size(), 4u);
    EXPECT_EQ(t.at("\\x01"), "a");
    EXPECT_EQ(t.at("188"), ",");
    EXPECT_EQ(t.at("\\x1c"), "\\");
    EXPECT_EQ(t.at("90"), "z");
    EXPECT_THROW(parse_key_table("onlyone\n"), std::runtime_error);
}

TEST(KeyTable, MissingFileSaysSoAndFailsWithFileNotFound) {
    const auto dir = std::filesystem::temp_directory_path() / "pemiko_no_key_table/";
    // The directory is removed first, so the file is certain to be absent.
    std::filesystem::remove_all(dir);
    testing::internal::CaptureStdout();
    try {
        read_key_table(dir.string());
        FAIL() << "expected a file-not-found error";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::make_error_code(std::errc::no_such_file_or_directory));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ctrl_keys_ref.csv does not exist"), std::string::npos) << out;
    // Exactly one line goes to stdout before the filesystem_error.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

// The shipped table translates what a real keyboard sends with Control held, also with Caps
// Lock on.
TEST(KeyTable, ShippedTableCoversControlCombinations) {
    const KeyTable t = read_key_table(PEMIKO_SOURCE_DATA_DIR "/");
    const std::pair<const char*, const char*> rows[] = {
        {"\\x01", "a"}, {"\\x13", "s"},  {"\\x1a", "z"}, {"\\t", "i"},
        {"\\n", "j"},   {"\\r", "m"},    {"\\X13", "s"}, {"\\X1A", "z"},
        {"\\T", "i"},   {"\\x1c", "\\"}, {"\\x1b", "["}, {"\\x7f", "backspace"},
        {"186", ";"},   {"188", ","},    {"222", "'"},   {"65", "a"},
        {"48", "0"},    {"107", "+"},
    };
    for (const auto& [code, name] : rows) {
        ASSERT_TRUE(t.count(code)) << code;
        EXPECT_EQ(t.at(code), name) << code;
    }
    // The second service reports Caps Lock on, and the control code must still come out as a
    // lowercase "s" press.
    ListenerServices caps_on{nullptr, [] { return true; }, nullptr, nullptr};
    EXPECT_EQ(key_event_line(ListenedKey::of(U'\x13'), true, t, caps_on), "Key s press");
}

}  // namespace
}  // namespace pemiko
