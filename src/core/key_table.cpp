#include "core/key_table.h"

#include <fstream>
#include <iostream>
#include <orcus/csv_parser.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace pemiko {

namespace {

class RowCollector {
public:
    void begin_parse() {}
    void end_parse() {}
    void begin_row() { cells_.clear(); }
    void cell(const char* p, size_t n, bool /*transient*/) {
        std::string text(p, n);
        if (!text.empty() && text.back() == '\r') text.pop_back();  // CR LF files
        cells_.push_back(std::move(text));
    }
    void end_row() {
        ++row_;
        if (cells_.size() == 1 && cells_[0].empty()) return;  // blank line
        if (cells_.size() < 2)
            throw std::runtime_error("line " + std::to_string(row_) +
                                     " has no second column (expected: key name,code)");
        table_.insert_or_assign(cells_[1], cells_[0]);
    }
    KeyTable take() { return std::move(table_); }

private:
    std::vector<std::string> cells_;
    KeyTable table_;
    size_t row_ = 0;
};

}  // namespace

KeyTable parse_key_table(std::string_view csv) {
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

KeyTable read_key_table(const std::string& data_directory) {
    const std::filesystem::path path = data_directory + std::string(kKeyTableFileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cout << "The file " << kKeyTableFileName << " does not exist in " << data_directory << std::endl;
        throw std::filesystem::filesystem_error("cannot read the key table; reinstall the data folder", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parse_key_table(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

}  // namespace pemiko
