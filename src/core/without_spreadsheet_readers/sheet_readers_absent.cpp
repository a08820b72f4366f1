// For builds without liborcus and FreeXL: import_sheet asks spreadsheet_reading_available() first
// and tells the user to import a CSV copy, so the readers are never called.
#include <stdexcept>

#include "core/sheet_import.h"
#include "core/sheet_readers.h"

namespace pemiko {

bool spreadsheet_reading_available() { return false; }

SheetRows read_xlsx(const std::string&) { throw std::logic_error("no .xlsx reader in this build"); }

SheetRows read_xls(const std::string&) { throw std::logic_error("no .xls reader in this build"); }

}  // namespace pemiko
