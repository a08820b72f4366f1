/*
 * Loads the key table. read_key_table reads the whole file as bytes and passes the text to
 * parse_key_table, which maps each row's second cell to its first. A parse error comes back
 * prefixed with the file's path.
 */
#include "core/key_table.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/csv_rows.h"
#include "core/utf8_path.h"

namespace pemiko {

KeyTable parse_key_table(std::string_view csv) {
    KeyTable table;
    std::size_t line = 0;
    for (const auto& cells : csv_rows(csv)) {
        ++line;
        // Blank rows are skipped but still counted, so the row number in an error matches the
        // row's position.
        if (cells.size() == 1 && cells[0].empty()) continue;  // blank line
        if (cells.size() < 2)
            throw std::runtime_error("line " + std::to_string(line) + " has no second column (expected: key name,code)");
        // Cells beyond the second are ignored, and a code seen twice keeps the last row's name.
        table.insert_or_assign(cells[1], cells[0]);
    }
    return table;
}

KeyTable read_key_table(const std::string& data_directory) {
    const std::filesystem::path path = path_from_utf8(data_directory + std::string(kKeyTableFileName));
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
        throw std::runtime_error(utf8_from_path(path) + ": " + e.what());
    }
}

}  // namespace pemiko
