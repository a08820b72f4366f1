#pragma once
// Clipboard text pasted into a grid: splitting it into cells, and where each cell lands and how
// far the grid grows. The grid widget applies the plan.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

// Rows at every line end (CR LF, and also a lone LF or CR, which other programs put on the X
// clipboard), cells at every tab. The empty piece after a final line end is dropped, so text
// copied from a spreadsheet gives exactly its rectangle; "" gives no rows.
std::vector<std::vector<std::string>> clipboard_cells(std::string_view text);

struct CellPlacement {
    int row = 0;
    int column = 0;
    std::string text;
    bool operator==(const CellPlacement&) const = default;
};

struct PastePlan {
    int rows_to_append = 0;
    int columns_to_append = 0;
    std::vector<CellPlacement> cells;  // in block order: row by row, cell by cell
};

struct PasteTarget {
    int cursor_row = 0;
    int cursor_column = 0;
    int grid_rows = 0;
    int grid_columns = 0;
    bool can_add_rows = true;
    bool can_add_columns = true;
};

// The block's top-left cell is the cursor. Rows below the last one are appended when allowed,
// otherwise pasting stops at the last row; cells beyond the last column are appended when allowed,
// otherwise the rest of that block row is dropped. Rows of unequal length each paste all their
// cells, the grid growing to the widest.
PastePlan plan_paste(const std::vector<std::vector<std::string>>& block, const PasteTarget& target);

}  // namespace pemiko
