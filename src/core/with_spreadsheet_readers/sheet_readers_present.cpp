/*
 * Reports that this build has spreadsheet readers, so sheet import may call them.
 */
#include "core/sheet_import.h"

namespace pemiko {

bool spreadsheet_reading_available() { return true; }

}  // namespace pemiko
