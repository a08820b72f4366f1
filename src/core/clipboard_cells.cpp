/*
 * Turns clipboard text into rows of cells, then places a block of cells on a grid starting at the
 * cursor, counting how many rows and columns the grid must grow by.
 */
#include "core/clipboard_cells.h"

#include <algorithm>

#include "core/text_util.h"

namespace pemiko {

std::vector<std::vector<std::string>> clipboard_cells(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    if (text.empty()) return rows;
    // CR LF is folded first; replacing the lone CR first would turn CR LF into two line ends and
    // add an empty row.
    const std::string unified = replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines = split(unified, "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    rows.reserve(lines.size());
    for (const auto& line : lines) rows.push_back(split(line, "\t"));
    return rows;
}

PastePlan plan_paste(const std::vector<std::vector<std::string>>& block, const PasteTarget& target) {
    PastePlan plan;
    int grid_rows = target.grid_rows;
    int grid_columns = target.grid_columns;
    for (size_t r = 0; r < block.size(); ++r) {
        const int row = target.cursor_row + static_cast<int>(r);
        if (row >= grid_rows) {
            if (!target.can_add_rows) break;
            // The grid grows just enough to reach this row, and later rows extend it one at a
            // time. Example: 5 rows, cursor on row 4, and a 3-row block appends 1, then 1, for 2
            // in all.
            plan.rows_to_append += row - grid_rows + 1;
            grid_rows = row + 1;
        }
        for (size_t c = 0; c < block[r].size(); ++c) {
            const int column = target.cursor_column + static_cast<int>(c);
            if (column >= grid_columns) {
                // Only the rest of this block row is dropped; the next block row is still placed.
                if (!target.can_add_columns) break;
                plan.columns_to_append += column - grid_columns + 1;
                grid_columns = column + 1;
            }
            plan.cells.push_back({row, column, block[r][c]});
        }
    }
    return plan;
}

}  // namespace pemiko
