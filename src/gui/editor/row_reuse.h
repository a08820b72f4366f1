#pragma once
// Rows that scroll out of view are kept for lines of the same shape that scroll into view: giving a
// row another line's values costs far less than making and destroying its windows.

#include <string>

class wxBoxSizer;

namespace pemiko {

class EditFrame;

// Lines of one shape get the same windows in the same order; "" for a line whose row is always built
// afresh (variables, blocks, unknown commands, bytes that are not UTF-8).
std::string row_shape(const EditFrame& editor, const std::string& line);

// Whether the row's windows are those of `shape` still: a hotkey row keeps the boxes it was built
// with while its line loses names.
bool row_fits_shape(EditFrame& editor, wxBoxSizer* row, const std::string& shape);

// Shows `line` and `depth` in a row built for a line of the same shape, as if it had been built for
// it: no edit is reported, and no error or warning of the line before stays.
void refill_row(EditFrame& editor, wxBoxSizer* row, const std::string& line, int depth);

}  // namespace pemiko
