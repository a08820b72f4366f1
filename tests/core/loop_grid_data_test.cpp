/*
 * Tests conversion between loop lines and the grid used to edit them. A list loop holds elements
 * separated by "`'`". A table loop holds rows separated by "`'''`", whose cells are separated by
 * "`'`". Grids are sized from the data, padded, filled and turned back into a line. The tests
 * check that only trailing empty elements or rows are dropped, and that line breaks inside cells
 * are escaped so the loop stays on one line.
 */
#include "core/loop_grid_data.h"

#include <gtest/gtest.h>

#include "core/line_language.h"

namespace pemiko {
namespace {

// A list grid has one column and at least 40 rows, growing to the next multiple of ten: 41
// elements give 50 rows and 51 give 60. A table grid has at least 41 rows, growing in steps of ten
// (42 rows give 51). It is as wide as its widest row, with at least one column.
TEST(LoopGridData, GridSizesGrowInTens) {
    struct Case {
        size_t elements;
        GridSize list;
    };
    for (const Case& c :
         {Case{0, {40, 1}}, Case{40, {40, 1}}, Case{41, {50, 1}}, Case{50, {50, 1}}, Case{51, {60, 1}}}) {
        EXPECT_EQ(list_grid_size(c.elements), c.list) << c.elements;
    }
    EXPECT_EQ(table_grid_size(CellRows(3, {"a", "b", "c"})), (GridSize{41, 3}));
    EXPECT_EQ(table_grid_size(CellRows(41, {"a"})), (GridSize{41, 1}));
    EXPECT_EQ(table_grid_size(CellRows(42, {"a"})), (GridSize{51, 1}));
    EXPECT_EQ(table_grid_size({}), (GridSize{41, 1}));
}

TEST(LoopGridData, ListRoundTripDropsOnlyTrailingEmptyElements) {
    const std::string line = "Loop for each element in list [1`'`2`'`3`'`4`'`5] {";
    std::vector<std::string> column = loop_list_from(line);
    // Padding to the grid size adds empty elements, which list_from_grid must drop again for the
    // line to match.
    column.resize(list_grid_size(column.size()).rows);
    EXPECT_EQ(list_loop_line(list_from_grid(column)), line);

    std::vector<std::string> gap = {"a", "", "b", "", ""};
    // Inner empty elements stay, so the gap between a and b shows as two separators in a row. A
    // grid of only empty elements gives an empty list.
    EXPECT_EQ(list_loop_line(list_from_grid(gap)), "Loop for each element in list [a`'``'`b] {");
    EXPECT_EQ(list_loop_line(list_from_grid(std::vector<std::string>(40))),
              "Loop for each element in list [] {");
}

TEST(LoopGridData, TableRoundTripKeepsEveryCell) {
    const std::string line =
        "Loop for each row in table [Name`'`ID`'`Country`'''`Tomas Brel`'`1111`'`UK`'''`Lena "
        "Voss`'`2222`'`US] {";
    CellRows cells = decode_loop_table(line);
    const GridSize size = table_grid_size(cells);
    cells.resize(size.rows, std::vector<std::string>(size.columns));
    EXPECT_EQ(table_loop_line(table_from_grid(cells)), line);
}

TEST(LoopGridData, RaggedTableIsPaddedNotCut) {
    // A hand-edited table whose rows differ in length: the grid is as wide as the widest row and
    // every present cell comes back; shorter rows gain empty cells.
    const std::string line = "Loop for each row in table [A`'`B`'''`1`'`2`'`3`'''`4] {";
    CellRows cells = decode_loop_table(line);
    const GridSize size = table_grid_size(cells);
    EXPECT_EQ(size.columns, 3);
    for (auto& row : cells) row.resize(size.columns);
    cells.resize(size.rows, std::vector<std::string>(size.columns));
    EXPECT_EQ(table_loop_line(table_from_grid(cells)),
              "Loop for each row in table [A`'`B`'``'''`1`'`2`'`3`'''`4`'``'`] {");
}

TEST(LoopGridData, EmptyRowsBetweenOthersStayAndTrailingOnesGo) {
    // The all-empty row between a and c is kept and the last one dropped, while the empty third
    // column stays in every kept row. The iteration count is 3 because the header row is not
    // counted.
    const CellRows cells = {{"H1", "H2", ""}, {"a", "b", ""}, {"", "", ""}, {"c", "", ""}, {"", "", ""}};
    EXPECT_EQ(table_loop_line(table_from_grid(cells)),
              "Loop for each row in table [H1`'`H2`'``'''`a`'`b`'``'''``'``'``'''`c`'``'`] {");
    EXPECT_EQ(table_iteration_count(table_loop_line(table_from_grid(cells))), 3u);
}

TEST(LoopGridData, LineBreaksInCellsKeepTheLoopOnOneLine) {
    const CellRows cells = {{"Name", "Note"}, {"Lena", "line1\r\nline2\nline3"}};
    const std::string table = table_loop_line(cells);
    EXPECT_EQ(table.find_first_of("\r\n"), std::string::npos) << table;
    // "\r\n" and a lone "\r" both read back as "\n", and the list line shows the break as
    // "``nl``".
    EXPECT_EQ(table_grid_cells(table), (CellRows{{"Name", "Note"}, {"Lena", "line1\nline2\nline3"}}));

    const std::string list = list_loop_line({"a\rb", "c"});
    EXPECT_EQ(list, "Loop for each element in list [a``nl``b`'`c] {");
    EXPECT_EQ(list_grid_cells(list), (std::vector<std::string>{"a\nb", "c"}));
}

TEST(LoopGridData, IterationCounts) {
    // Each counter reads its own encoding; a table line read as a list splits at "`'`" only.
    struct Case {
        std::string line;
        size_t list;
        size_t table;
    };
    // The table line read as a list splits into Name, ID`'''`a, 1`'''`b and 2, hence 4. An empty
    // list still counts one element, a header-only table counts no rows, and a line of neither
    // kind counts 0 for both.
    for (const Case& c : {
             Case{"Loop for each element in list [1`'`2`'`3`'`4`'`5] {", 5, 0},
             Case{"Loop for each element in list [] {", 1, 0},
             Case{"Loop for each row in table [Name`'`ID`'''`a`'`1`'''`b`'`2] {", 4, 2},
             Case{"Loop for each row in table [Name] {", 1, 0},
             Case{"Loop forever {", 0, 0},
         }) {
        EXPECT_EQ(list_iteration_count(c.line), c.list) << c.line;
        EXPECT_EQ(table_iteration_count(c.line), c.table) << c.line;
    }
    // The label has no singular form.
    EXPECT_EQ(iterations_label(1), "1 iterations");
    EXPECT_EQ(iterations_label(0), "0 iterations");
}

}  // namespace
}  // namespace pemiko
