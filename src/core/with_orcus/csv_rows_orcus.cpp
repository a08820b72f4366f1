#include <orcus/csv_parser.hpp>
#include <stdexcept>

#include "core/csv_rows.h"

namespace pemiko {

namespace {

class RowCollector {
public:
    void begin_parse() {}
    void end_parse() {}
    void begin_row() { rows_.emplace_back(); }
    void cell(const char* p, size_t n, bool /*transient*/) {
        std::string text(p, n);
        if (!text.empty() && text.back() == '\r') text.pop_back();  // CR LF files
        rows_.back().push_back(std::move(text));
    }
    void end_row() {}
    std::vector<CsvRow> take() { return std::move(rows_); }

private:
    std::vector<CsvRow> rows_;
};

// liborcus takes the rest of the text as the cell of a quote that is never closed, and reads one
// byte past the end doing so. Its quoting rules: a quote opens a cell only as the cell's first
// character, and two quotes inside stand for one.
bool has_unclosed_quote(std::string_view csv) {
    bool cell_start = true;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (cell_start && c == '"') {
            for (++i;; ++i) {
                if (i >= csv.size()) return true;
                if (csv[i] != '"') continue;
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
            cell_start = false;
            continue;
        }
        cell_start = c == ',' || c == '\n';
    }
    return false;
}

}  // namespace

std::vector<CsvRow> csv_rows(std::string_view csv) {
    if (has_unclosed_quote(csv)) throw std::runtime_error("not valid CSV: a quoted cell is not closed");
    orcus::csv::parser_config config;
    config.delimiters = ",";
    config.text_qualifier = '"';
    config.trim_cell_value = false;
    RowCollector rows;
    try {
        orcus::csv_parser<RowCollector> parser(csv.data(), csv.size(), rows, config);
        parser.parse();
    } catch (const orcus::csv::parse_error& e) {
        throw std::runtime_error(std::string("not valid CSV: ") + e.what());
    }
    return rows.take();
}

}  // namespace pemiko
