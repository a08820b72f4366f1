// The CSV rules the key table and loop data need: cells separated by commas, a cell that starts
// with '"' runs to the next lone '"' (two stand for one) and may hold commas and line breaks.
#include <stdexcept>

#include "core/csv_rows.h"

namespace pemiko {

std::vector<CsvRow> csv_rows(std::string_view csv) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool quoted = false;
    bool closed_quote = false;  // the cell's closing quote was read: only a cell end may follow
    bool row_open = false;
    const auto end_cell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        closed_quote = false;
    };
    const auto end_row = [&] {
        end_cell();
        rows.push_back(std::move(row));
        row.clear();
        row_open = false;
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        row_open = true;
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                closed_quote = true;
            } else {
                cell += c;
            }
        } else if (closed_quote && c != ',' && c != '\n') {
            // Blanks and a CR LF's CR may follow a closing quote; other text there would be glued to
            // the cell or lost without a word.
            if (c == ' ' || c == '\t' || c == '\r') continue;
            throw std::runtime_error("not valid CSV: expected a delimiter after a quoted cell");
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
    if (row_open) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        end_row();
    }
    return rows;
}

}  // namespace pemiko
