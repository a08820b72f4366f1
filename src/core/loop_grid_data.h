#pragma once
// The cells that the loop grids show for a list or table loop line, and the line written back
// from the cells when a grid closes. The grid widgets only copy texts in and out.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

using CellRows = std::vector<std::vector<std::string>>;

inline constexpr std::string_view kListLoopPrefix = "Loop for each element in list [";
inline constexpr std::string_view kTableLoopPrefix = "Loop for each row in table [";
inline constexpr std::string_view kLoopLineEnd = "] {";
inline constexpr std::string_view kIterationsSuffix = " iterations";

struct GridSize {
    int rows = 0;
    int columns = 0;
    bool operator==(const GridSize&) const = default;
};

// 40 rows, or the element count rounded up to a multiple of 10 when there are more; 1 column.
GridSize list_grid_size(size_t element_count);
// The header and 40 data rows, or the row count rounded up to a multiple of 10 plus 1 when there
// are more than 41; as many columns as the widest row has cells (at least 1), so a hand-edited
// table whose rows differ in length keeps every cell.
GridSize table_grid_size(const CellRows& rows);

// The column's texts with empty texts at the end dropped (empty texts between others stay).
std::vector<std::string> list_from_grid(const std::vector<std::string>& column);
// Rows whose cells are all empty dropped from the end; every remaining row keeps all its cells.
CellRows table_from_grid(const CellRows& cells);

// A loop line is one line of the workflow file: line breaks inside cells are written as line-break
// marks, and the cells read back for the grids show them as line breaks again.
std::string list_loop_line(const std::vector<std::string>& elements);
std::string table_loop_line(const CellRows& rows);
std::vector<std::string> list_grid_cells(std::string_view line);
CellRows table_grid_cells(std::string_view line);

// The pieces between the first "[" and the last "]" split at "`'`" (so "[]" counts 1), 0 for a line
// without brackets.
size_t list_iteration_count(std::string_view line);
// The table's rows less the header, never below 0.
size_t table_iteration_count(std::string_view line);
// "5 iterations" (also "1 iterations").
std::string iterations_label(size_t count);

}  // namespace pemiko
