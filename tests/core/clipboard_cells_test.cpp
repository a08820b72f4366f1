/*
 * Checks that clipboard_cells splits text into rows at CRLF, LF or CR, and into cells at tabs. It
 * also checks that plan_paste turns those rows into cell placements from a start cell. plan_paste
 * either grows the grid or cuts the paste at its edges, depending on whether rows and columns may
 * be added.
 */
#include "core/clipboard_cells.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

using Block = std::vector<std::vector<std::string>>;

TEST(ClipboardCells, SplitsAtLineEndsAndTabs) {
    struct Case {
        std::string text;
        Block cells;
    };
    for (const Case& c : {
             // A trailing line end closes the last row rather than starting an empty one, so this
             // case and the next give the same two rows.
             Case{"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
             Case{"a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
             Case{"a\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
             Case{"a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
             Case{"x\t\ty\r\n", {{"x", "", "y"}}},
             Case{"1\t2\t3\r\n4\r\n", {{"1", "2", "3"}, {"4"}}},
             Case{"\r\n", {{""}}},  // one empty cell copied from a spreadsheet
             Case{"", {}},
         }) {
        EXPECT_EQ(clipboard_cells(c.text), c.cells) << c.text;
    }
}

TEST(ClipboardCells, TwoByTwoBlockAtTheOrigin) {
    // The option fields read as start row, start column, grid rows, grid columns, rows may be
    // added, columns may be added. With one column and no column growth, only the first cell of
    // each row is placed.
    const PastePlan plan = plan_paste(clipboard_cells("a\tb\r\nc\td\r\n"), {0, 0, 40, 1, true, false});
    const std::vector<CellPlacement> expected = {{0, 0, "a"}, {1, 0, "c"}};
    EXPECT_EQ(plan.cells, expected);
    EXPECT_EQ(plan.columns_to_append, 0);

    const PastePlan wide = plan_paste(clipboard_cells("a\tb\r\nc\td\r\n"), {0, 0, 41, 3, true, true});
    const std::vector<CellPlacement> all = {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}};
    EXPECT_EQ(wide.cells, all);
}

TEST(ClipboardCells, GrowthRules) {
    Block fifty;
    for (int i = 0; i < 50; ++i) fifty.push_back({std::to_string(i)});
    // Fifty values from row 30 fill rows 30 to 79, since 30 + 50 - 1 = 79. That is why the last
    // value, "49", lands on row 79.
    const PastePlan rows = plan_paste(fifty, {30, 0, 41, 3, true, true});
    EXPECT_EQ(rows.rows_to_append, 39);  // 41 + 39 = 80 rows
    EXPECT_EQ(rows.cells.size(), 50u);
    EXPECT_EQ(rows.cells.back(), (CellPlacement{79, 0, "49"}));

    // Without row growth the paste stops at the grid's last row, 40, so only 11 of the 50 values
    // are placed.
    const PastePlan fixed_rows = plan_paste(fifty, {30, 0, 41, 3, false, true});
    EXPECT_EQ(fixed_rows.rows_to_append, 0);
    EXPECT_EQ(fixed_rows.cells.size(), 11u);  // rows 30 to 40
    EXPECT_EQ(fixed_rows.cells.back().row, 40);

    // Three cells into a one-column list grid: only the first lands, the next row goes on.
    const PastePlan list = plan_paste({{"1", "2", "3"}, {"4", "5"}}, {0, 0, 40, 1, true, false});
    EXPECT_EQ(list.cells, (std::vector<CellPlacement>{{0, 0, "1"}, {1, 0, "4"}}));

    // A two-column grid has columns 0 and 1. Three cells starting at column 1 reach column 3, so
    // two columns are appended.
    const PastePlan columns = plan_paste({{"1", "2", "3"}}, {5, 1, 41, 2, true, true});
    EXPECT_EQ(columns.columns_to_append, 2);
    EXPECT_EQ(columns.cells.back(), (CellPlacement{5, 3, "3"}));
}

TEST(ClipboardCells, RaggedTextPastesEveryCell) {
    // The widest row, "b c d", decides the growth: three cells in a one-column grid need two more
    // columns. cells[3] is "d" because placements run row by row, left to right: a, b, c, d.
    const PastePlan plan = plan_paste(clipboard_cells("a\r\nb\tc\td\r\ne\tf\r\n"), {0, 0, 41, 1, true, true});
    EXPECT_EQ(plan.columns_to_append, 2);
    EXPECT_EQ(plan.cells.size(), 6u);
    EXPECT_EQ(plan.cells[3], (CellPlacement{1, 2, "d"}));
}

}  // namespace
}  // namespace pemiko
