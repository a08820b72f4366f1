#pragma once
// The workbook readers behind import_sheet (core/with_spreadsheet_readers/).

#include <cstddef>
#include <string>
#include <vector>

namespace pemiko {

using SheetRows = std::vector<std::vector<std::string>>;

// The first sheet of a workbook. Throws std::exception when the file cannot be read.
SheetRows read_xlsx(const std::string& path);
SheetRows read_xls(const std::string& path);

// Puts a non-empty text at (row, column), growing the rows as far as needed.
inline void set_sheet_cell(SheetRows& rows, std::size_t row, std::size_t column, std::string text) {
    if (text.empty()) return;
    if (rows.size() <= row) rows.resize(row + 1);
    if (rows[row].size() <= column) rows[row].resize(column + 1);
    rows[row][column] = std::move(text);
}

}  // namespace pemiko
