#pragma once
// The rows of a CSV text (comma-separated, fields quoted with '"'), each a list of cells. Read
// with liborcus where the build has it, else with a small reader of our own
// (core/with_orcus/, core/without_orcus/). Throws std::runtime_error for text that is no CSV.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

using CsvRow = std::vector<std::string>;

std::vector<CsvRow> csv_rows(std::string_view csv);

}  // namespace pemiko
