// Spreadsheet and CSV import for the table loop grid: liborcus reads ".xlsx" and ".csv", FreeXL
// reads ".xls".
#include "core/sheet_import.h"

#include <freexl.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <ixion/types.hpp>
#include <orcus/csv_parser.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/types.hpp>
#include <sstream>

#include "core/text_util.h"

namespace pemiko {

using Rows = std::vector<std::vector<std::string>>;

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
void drop_trailing_empty_cells(Rows& rows) {
    for (auto& row : rows)
        while (!row.empty() && row.back().empty()) row.pop_back();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
}

void set_cell(Rows& rows, size_t row, size_t column, std::string text) {
    if (text.empty()) return;
    if (rows.size() <= row) rows.resize(row + 1);
    if (rows[row].size() <= column) rows[row].resize(column + 1);
    rows[row][column] = std::move(text);
}

// ----- CSV -----

struct CsvHandler {
    Rows rows;
    void begin_parse() {}
    void end_parse() {}
    void begin_row() { rows.emplace_back(); }
    void end_row() {}
    void cell(const char* p, size_t n, bool) { rows.back().emplace_back(p, n); }
};

Rows read_csv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark
    // The parser ends rows at LF only; files written on Windows end them with CR LF.
    text = replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
    orcus::csv::parser_config config;
    config.delimiters.push_back(',');
    config.text_qualifier = '"';
    config.trim_cell_value = false;
    CsvHandler handler;
    orcus::csv_parser<CsvHandler> parser(text.data(), text.size(), handler, config);
    parser.parse();
    return std::move(handler.rows);
}

// ----- XLSX -----

DateTimeParts date_time_parts_of_cell(const orcus::spreadsheet::document& doc,
                                      const orcus::spreadsheet::sheet& sheet, int row, int column) {
    const auto& styles = doc.get_styles();
    const orcus::spreadsheet::cell_format_t* format =
        styles.get_cell_format(sheet.get_cell_format(row, column));
    if (!format) return {};
    const size_t id = format->number_format;
    // Formats named in the file carry their code; the built-in ones only their identifier.
    for (size_t i = 0; i < styles.get_number_format_count(); ++i) {
        const auto* number_format = styles.get_number_format(i);
        if (number_format && number_format->identifier == id && !number_format->format_string.empty())
            return date_time_parts_of_format(id, number_format->format_string);
    }
    return date_time_parts_of_format(id, {});
}

std::string xlsx_cell_text(const orcus::spreadsheet::document& doc, const orcus::spreadsheet::sheet& sheet,
                           int row, int column, CivilDate origin) {
    const ixion::cell_access cell =
        doc.get_model_context().get_cell_access(ixion::abs_address_t(0, row, column));
    switch (cell.get_value_type()) {
        case ixion::cell_value_t::string:
            return std::string(cell.get_string_value());
        case ixion::cell_value_t::boolean:
            return cell.get_boolean_value() ? "TRUE" : "FALSE";
        case ixion::cell_value_t::numeric: {
            const double value = cell.get_numeric_value();
            const DateTimeParts parts = date_time_parts_of_cell(doc, sheet, row, column);
            if (parts.date || parts.time) return sheet_date_text(value, origin, parts.date, parts.time);
            return sheet_number_text(value);
        }
        default:
            return {};
    }
}

Rows read_xlsx(const std::string& path) {
    namespace ss = orcus::spreadsheet;
    ss::document doc(ss::range_size_t{1048576, 16384});
    ss::import_factory factory(doc);
    orcus::orcus_xlsx reader(&factory);
    reader.read_file(path);
    Rows rows;
    if (doc.get_sheet_count() == 0) return rows;
    const ss::sheet* sheet = doc.get_sheet(0);
    const orcus::date_time_t origin_date = doc.get_origin_date();
    const CivilDate origin{origin_date.year, origin_date.month, origin_date.day};
    const ixion::abs_range_t range = sheet->get_data_range();
    if (!range.valid()) return rows;
    for (int r = range.first.row; r <= range.last.row; ++r)
        for (int c = range.first.column; c <= range.last.column; ++c) {
            std::string text;
            try {
                text = xlsx_cell_text(doc, *sheet, r, c, origin);
            } catch (const std::exception&) {
                // A formula without a stored result: nothing to show.
            }
            set_cell(rows, r, c, std::move(text));
        }
    return rows;
}

// ----- XLS -----

struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle) freexl_close(handle);
    }
};

Rows read_xls(const std::string& path) {
    XlsHandle xls;
    if (freexl_open(path.c_str(), &xls.handle) != FREEXL_OK) throw std::runtime_error("cannot open");
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw std::runtime_error("no sheet count");
    Rows rows;
    if (sheets == 0) return rows;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK)
        throw std::runtime_error("no first sheet");
    unsigned int row_count = 0;
    unsigned short column_count = 0;
    if (freexl_worksheet_dimensions(xls.handle, &row_count, &column_count) != FREEXL_OK)
        throw std::runtime_error("no dimensions");
    for (unsigned int r = 0; r < row_count; ++r)
        for (unsigned short c = 0; c < column_count; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle, r, c, &value) != FREEXL_OK)
                throw std::runtime_error("bad cell");
            std::string text;
            switch (value.type) {
                case FREEXL_CELL_INT:
                    text = std::to_string(value.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = sheet_number_text(value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (value.value.text_value) text = value.value.text_value;
                    break;
                default:
                    break;
            }
            set_cell(rows, r, c, std::move(text));
        }
    return rows;
}

std::string unreadable_message(const std::string& path) {
    return "The file \"" + std::filesystem::path(path).filename().string() +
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
