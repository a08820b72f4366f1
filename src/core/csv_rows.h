#pragma once
// The rows of a CSV text (comma-separated, fields quoted with '"'), each a list of cells, read
// the same way on every system. Throws std::runtime_error for text that is no CSV.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

using CsvRow = std::vector<std::string>;

std::vector<CsvRow> csv_rows(std::string_view csv);

}  // namespace pemiko
