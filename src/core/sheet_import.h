#pragma once
// Reading the first sheet of a spreadsheet (".xlsx", ".xls") or a comma-separated file (".csv")
// into rows of cell texts for the table loop grid. No row is taken as a header. CSV files are read
// by every build; workbooks through minizip, expat and FreeXL.

#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

enum class SheetFormat { Xlsx, Xls, Csv, Unsupported };

// By the extension exactly as written: ".XLSX" is Unsupported.
SheetFormat sheet_format_of(std::string_view path);

struct SheetImport {
    bool supported = true;  // false: an extension the import ignores; nothing else is set
    std::vector<std::vector<std::string>> rows;  // rows may differ in length; "" for an empty cell
    std::string error;                           // set when the file cannot be read; rows stay empty
};

// `path` is UTF-8.
SheetImport import_sheet(const std::string& path);

// Numbers as a user reads them: whole numbers without a fraction ("3"), others as the shortest
// text that reads back as the same value ("0.1").
std::string sheet_number_text(double value);

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};
// A spreadsheet date serial (days since `origin`, the fraction being the time of day) in ISO form:
// "2024-03-05" for a date format, "14:30:00" for a time format, "2024-03-05 14:30:00" for both.
std::string sheet_date_text(double serial, CivilDate origin, bool has_date, bool has_time);

// Whether a number format shows a date or a time: the built-in date and time formats by
// identifier, and format codes with date or time letters outside quotes, escapes and brackets.
struct DateTimeParts {
    bool date = false;
    bool time = false;
};
DateTimeParts date_time_parts_of_format(size_t builtin_id, std::string_view format_code);

}  // namespace pemiko
