#pragma once
// The table loop's data as a grid: row 0 holds the column names, each further row one iteration.

#include <string>

#include "gui/editor/loop_grid_dialog.h"

namespace pemiko {

class LoopTableGrid : public LoopGridDialog {
public:
    LoopTableGrid(wxWindow* parent, const std::string& workflow_name, const std::string& icon_path,
                  const CellRows& rows);

    // Header shading and bold names in row 0, rows 1, 2, ... labelled as iterations.
    void format();
    // Asks for a file and imports it.
    void import_sheet();
    // Fills the grid from a ".xlsx", ".xls" or ".csv" file; other extensions change nothing. A file
    // that cannot be read is reported in a message box and changes nothing.
    void import_file(const std::string& path);
    // The rows to write back: every cell of every row, trailing empty rows dropped.
    CellRows table() const;

    void delete_row();
    void delete_column();
};

}  // namespace pemiko
