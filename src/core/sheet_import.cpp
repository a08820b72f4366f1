// Spreadsheet and CSV import for the table loop grid: CSV through core/csv_rows.h, workbooks
// through core/sheet_readers.h.
#include "core/sheet_import.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/csv_rows.h"
#include "core/sheet_readers.h"
#include "core/text_util.h"
#include "core/utf8_path.h"

namespace pemiko {

SheetFormat sheet_format_of(std::string_view path) {
    auto ends_with = [&](std::string_view ext) {
        return path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext;
    };
    if (ends_with(".xlsx")) return SheetFormat::Xlsx;
    if (ends_with(".xls")) return SheetFormat::Xls;
    if (ends_with(".csv")) return SheetFormat::Csv;
    return SheetFormat::Unsupported;
}

namespace {

// Spreadsheets mark their unused cells empty; trailing ones would only add empty columns.
void drop_trailing_empty_cells(SheetRows& rows) {
    for (auto& row : rows)
        while (!row.empty() && row.back().empty()) row.pop_back();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
}

SheetRows read_csv(const std::string& path) {
    std::optional<std::string> bytes = read_file_bytes(path_from_utf8(path));
    if (!bytes) throw std::runtime_error("cannot open");
    std::string text = std::move(*bytes);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark
    // Rows end at LF only; files written on Windows end them with CR LF, old Mac files with CR.
    text = replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
    return csv_rows(text);
}

std::string file_name_of(const std::string& path) { return utf8_from_path(path_from_utf8(path).filename()); }

std::string unreadable_message(const std::string& path) {
    return "The file \"" + file_name_of(path) +
           "\" could not be read. It may be damaged, password-protected or not really a spreadsheet or "
           "CSV file. Open it in a spreadsheet program, save a copy as .xlsx or .csv and import that.";
}

}  // namespace

SheetImport import_sheet(const std::string& path) {
    SheetImport result;
    const SheetFormat format = sheet_format_of(path);
    if (format == SheetFormat::Unsupported) {
        result.supported = false;
        return result;
    }
    try {
        switch (format) {
            case SheetFormat::Xlsx:
                result.rows = read_xlsx(path);
                break;
            case SheetFormat::Xls:
                result.rows = read_xls(path);
                break;
            default:
                result.rows = read_csv(path);
                break;
        }
    } catch (const std::exception&) {
        result.rows.clear();
        result.error = unreadable_message(path);
        return result;
    }
    drop_trailing_empty_cells(result.rows);
    return result;
}

}  // namespace pemiko
