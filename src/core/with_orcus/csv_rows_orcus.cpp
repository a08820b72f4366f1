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

}  // namespace

std::vector<CsvRow> csv_rows(std::string_view csv) {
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
