// For builds without liborcus (the Windows cross build): the few CSV rules the key table and
// loop data need, written out.
#include <stdexcept>

#include "core/csv_rows.h"

namespace pemiko {

// Splits on commas and on newlines outside quotes. A quote starts a quoted section only at the
// start of a cell, and "" inside quotes stands for one quote. Example: a,"b""c" gives the cells a
// and b"c. A quote in the middle of a cell is kept as text.
std::vector<CsvRow> csv_rows(std::string_view csv) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool quoted = false;
    bool row_open = false;
    const auto end_cell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    const auto end_row = [&] {
        end_cell();
        rows.push_back(std::move(row));
        row.clear();
        row_open = false;
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // Any character marks the row as open. A newline closes the row, so a trailing newline
        // adds no empty row, and empty input gives no rows.
        row_open = true;
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == ',') {
            end_cell();
        } else if (c == '\n') {
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();  // CR LF files
            end_row();
        } else {
            cell += c;
        }
    }
    if (quoted) throw std::runtime_error("not valid CSV: a quoted cell is not closed");
    // A last line without a newline is still kept, with any CR trimmed.
    if (row_open) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        end_row();
    }
    return rows;
}

}  // namespace pemiko
