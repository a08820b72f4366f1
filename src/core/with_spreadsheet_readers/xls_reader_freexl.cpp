// ".xls" workbooks through FreeXL.
#include <freexl.h>

#include <stdexcept>

#include "core/sheet_import.h"
#include "core/sheet_readers.h"

namespace pemiko {

namespace {

// Closes the FreeXL handle on every way out of read_xls, including each throw after a successful
// open; a handle left null by a failed open is not closed.
struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle) freexl_close(handle);
    }
};

// Gives a cell the text a user sees: integers in decimal, doubles through sheet_number_text, and
// the text and date or time kinds as FreeXL's own string, empty when that is null. Any other kind
// gives an empty string.
std::string xls_cell_text(const FreeXL_CellValue& value) {
    switch (value.type) {
        case FREEXL_CELL_INT:
            return std::to_string(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return sheet_number_text(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return value.value.text_value ? value.value.text_value : "";
        default:
            return {};
    }
}

}  // namespace

SheetRows read_xls(const std::string& path) {
    XlsHandle xls;
    if (freexl_open(path.c_str(), &xls.handle) != FREEXL_OK) throw std::runtime_error("cannot open");
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw std::runtime_error("no sheet count");
    SheetRows rows;
    // A workbook with no sheets gives no rows rather than an error.
    if (sheets == 0) return rows;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK)
        throw std::runtime_error("no first sheet");
    unsigned int row_count = 0;
    unsigned short column_count = 0;
    if (freexl_worksheet_dimensions(xls.handle, &row_count, &column_count) != FREEXL_OK)
        throw std::runtime_error("no dimensions");
    // Only the first worksheet is read. Every cell within its dimensions is visited, and one
    // unreadable cell aborts the whole read.
    for (unsigned int r = 0; r < row_count; ++r)
        for (unsigned short c = 0; c < column_count; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle, r, c, &value) != FREEXL_OK)
                throw std::runtime_error("bad cell");
            set_sheet_cell(rows, r, c, xls_cell_text(value));
        }
    return rows;
}

}  // namespace pemiko
