// ".xlsx" workbooks through liborcus and its spreadsheet model.
#include <exception>
#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <ixion/types.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/types.hpp>

#include "core/sheet_import.h"
#include "core/sheet_readers.h"

namespace pemiko {

namespace {

// Looks up the number format of the cell's format record and asks date_time_parts_of_format
// whether it shows a date or a time. A cell with no format record has neither.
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
    // With no code defined for the identifier, the identifier alone decides.
    return date_time_parts_of_format(id, {});
}

std::string xlsx_cell_text(const orcus::spreadsheet::document& doc, const orcus::spreadsheet::sheet& sheet,
                           int row, int column, CivilDate origin) {
    // Sheet index 0 matches the sheet that read_xlsx reads.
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
        // Empty cells and any other value types show nothing.
        default:
            return {};
    }
}

}  // namespace

SheetRows read_xlsx(const std::string& path) {
    namespace ss = orcus::spreadsheet;
    // The document is sized to the format's full grid of 1048576 rows by 16384 columns.
    ss::document doc(ss::range_size_t{1048576, 16384});
    ss::import_factory factory(doc);
    orcus::orcus_xlsx reader(&factory);
    reader.read_file(path);
    SheetRows rows;
    if (doc.get_sheet_count() == 0) return rows;
    const ss::sheet* sheet = doc.get_sheet(0);
    // The workbook's date origin, as orcus reports it, becomes the CivilDate that sheet_date_text
    // counts from.
    const orcus::date_time_t origin_date = doc.get_origin_date();
    const CivilDate origin{origin_date.year, origin_date.month, origin_date.day};
    const ixion::abs_range_t range = sheet->get_data_range();
    // A sheet with no data has an invalid data range and gives no rows.
    if (!range.valid()) return rows;
    // Every cell in the used range is stored at its absolute row and column, blanks included as
    // empty strings.
    for (int r = range.first.row; r <= range.last.row; ++r)
        for (int c = range.first.column; c <= range.last.column; ++c) {
            std::string text;
            try {
                text = xlsx_cell_text(doc, *sheet, r, c, origin);
            } catch (const std::exception&) {
                // A formula without a stored result: nothing to show.
            }
            set_sheet_cell(rows, r, c, std::move(text));
        }
    return rows;
}

}  // namespace pemiko
