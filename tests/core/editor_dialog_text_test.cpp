/*
 * Checks the text conversions behind two editor dialogs. advanced_edit_text joins lines with "\n",
 * and lines_from_advanced_edit splits at CRLF, LF or CR, keeping empty lines and spaces as given.
 * command_deletion_order turns checked rows into the rows to delete, highest first.
 */
#include <gtest/gtest.h>

#include "core/advanced_edit_text.h"
#include "core/command_deletion_order.h"

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;

TEST(AdvancedEditText, RoundTripsAndLineBreaks) {
    const Lines two = {"Wait 1", "Key Enter Tap"};
    EXPECT_EQ(advanced_edit_text(two), "Wait 1\nKey Enter Tap");
    EXPECT_EQ(lines_from_advanced_edit(advanced_edit_text(two)), two);

    struct Case {
        std::string text;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"", {""}},
        {"Wait 1\n", {"Wait 1", ""}},
        {"Wait 1\nKey Enter Tap\nType:hello", {"Wait 1", "Key Enter Tap", "Type:hello"}},
        {"Wait 1\r\nWait 2\rWait 3", {"Wait 1", "Wait 2", "Wait 3"}},
        {"\n\n", {"", "", ""}},
        {"  Type:  spaced  ", {"  Type:  spaced  "}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_from_advanced_edit(c.text), c.lines) << c.text;
    EXPECT_EQ(advanced_edit_text({}), "");
}

TEST(CommandDeletionOrder, HighestFirstWithoutClosingLines) {
    const Lines lines = {"Wait 1", "If {{~a~}} == ~1~ {", "Type:x", "  }  ", "Loop 3 times {", "}"};
    struct Case {
        std::vector<std::size_t> checked;
        std::vector<std::size_t> order;
    };
    // Highest first, so removing a row does not shift the rows still waiting. Closing lines, even
    // "  }  " with spaces, are left out because deleting a header removes its closing line itself.
    // Rows past the end are ignored.
    const std::vector<Case> cases = {
        {{3}, {}},      // a closing line alone deletes nothing
        {{1}, {1}},     // the header takes its closing line itself
        {{1, 3}, {1}},  // header and its closing line: once
        {{0, 2, 4}, {4, 2, 0}},
        {{2, 0, 2}, {2, 0}},  // any order, duplicates once
        {{0, 1, 2, 3, 4, 5}, {4, 2, 1, 0}},
        {{9}, {}},  // beyond the lines
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(command_deletion_order(lines, c.checked), c.order);
}

}  // namespace
}  // namespace pemiko
