#include "core/loop_grid_data.h"

#include <algorithm>

#include "core/line_language.h"

namespace pemiko {

namespace {

int rounded_up_to_ten(size_t n) { return static_cast<int>((n + 9) / 10 * 10); }

bool all_empty(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

std::vector<std::string> each_cell(const std::vector<std::string>& cells,
                                   std::string (*convert)(std::string_view)) {
    std::vector<std::string> converted;
    converted.reserve(cells.size());
    for (const auto& cell : cells) converted.push_back(convert(cell));
    return converted;
}

}  // namespace

GridSize list_grid_size(size_t element_count) {
    return {element_count > 40 ? rounded_up_to_ten(element_count) : 40, 1};
}

GridSize table_grid_size(const CellRows& rows) {
    size_t widest = 1;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    const int height = rows.size() > 41 ? rounded_up_to_ten(rows.size()) + 1 : 41;
    return {height, static_cast<int>(widest)};
}

std::vector<std::string> list_from_grid(const std::vector<std::string>& column) {
    std::vector<std::string> elements = column;
    while (!elements.empty() && elements.back().empty()) elements.pop_back();
    return elements;
}

CellRows table_from_grid(const CellRows& cells) {
    CellRows rows = cells;
    while (!rows.empty() && all_empty(rows.back())) rows.pop_back();
    return rows;
}

std::string list_loop_line(const std::vector<std::string>& elements) {
    return std::string(kListLoopPrefix) + encode_loop_list(each_cell(elements, with_line_break_marks)) +
           std::string(kLoopLineEnd);
}

std::string table_loop_line(const CellRows& rows) {
    CellRows marked;
    marked.reserve(rows.size());
    for (const auto& row : rows) marked.push_back(each_cell(row, with_line_break_marks));
    return std::string(kTableLoopPrefix) + encode_loop_table(marked) + std::string(kLoopLineEnd);
}

std::vector<std::string> list_grid_cells(std::string_view line) {
    return each_cell(loop_list_from(line), with_line_breaks);
}

CellRows table_grid_cells(std::string_view line) {
    CellRows rows = decode_loop_table(line);
    for (auto& row : rows) row = each_cell(row, with_line_breaks);
    return rows;
}

size_t list_iteration_count(std::string_view line) { return loop_list_from(line).size(); }

size_t table_iteration_count(std::string_view line) {
    const size_t rows = loop_table_data_from(line).rows.size();
    return rows > 0 ? rows - 1 : 0;
}

std::string iterations_label(size_t count) { return std::to_string(count) + std::string(kIterationsSuffix); }

}  // namespace pemiko
