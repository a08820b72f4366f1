/*
 * Shows a table loop's cells in a grid whose row 0 holds the column names. Buttons import a sheet,
 * clear cells, add or delete rows and columns, and close the dialog. format() reapplies the header
 * look and the iteration labels after each change to the row count; the grid also receives it as
 * its formatting function. import_file replaces the cells from a spreadsheet or CSV file, then
 * widens the dialog through show_whole_grid. table() reads the cells back, and the caller uses it
 * however the dialog was closed.
 */
#include "gui/editor/loop_table_grid.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "core/sheet_import.h"

namespace pemiko {

LoopTableGrid::LoopTableGrid(wxWindow* parent, const std::string& workflow_name, const std::string& icon_path,
                             const CellRows& rows)
    : LoopGridDialog(parent, "Loop Table: - " + workflow_name, icon_path) {
    // Both rows and columns can change. The grid calls format() itself as well.
    make_grid(table_grid_size(rows), true, true, [this] { format(); });
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    grid->SetColLabelSize(2);
    grid->set_cell_texts(rows);
    format();

    add_button(
        "Import Sheet", [this] { import_sheet(); }, 5);
    button_column->AddStretchSpacer();
    add_button(
        "Clear Cell", [this] { grid->clear_cells(); }, 5);
    add_button("Clear All", [this] { grid->clear_all_cells(); });
    button_column->AddStretchSpacer();
    add_button(
        "Add Rows",
        [this] {
            grid->AppendRows(10);
            format();
        },
        5);
    add_button("Delete Row", [this] { delete_row(); });
    button_column->AddStretchSpacer();
    add_button(
        "Add Column",
        [this] {
            grid->AppendCols(1);
            format();
        },
        5);
    add_button("Delete Column", [this] { delete_column(); });
    button_column->AddStretchSpacer();
    // There is only an OK button. The caller writes the table back after any close, so no Cancel
    // is offered.
    add_button("OK", [this] { EndModal(wxID_OK); });

    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        grid->resize_rows();
    });
    finish_layout();
}

void LoopTableGrid::format() {
    auto* header = new wxGridCellAttr;
    header->SetBackgroundColour(wxColour(230, 230, 230));
    header->SetFont(wxFont(wxFontInfo(10).Bold()));
    // Only row 0 gets the grey, bold header look. Every later row has its attribute cleared.
    grid->SetRowAttr(0, header);
    for (int r = 1; r < grid->GetNumberRows(); ++r) grid->SetRowAttr(r, nullptr);
    grid->SetRowLabelValue(0, wxString());
    // Row 0 has an empty label and the others are numbered from 1. So row 3 reads "3", matching
    // the iteration it runs.
    for (int r = 1; r < grid->GetNumberRows(); ++r) grid->SetRowLabelValue(r, wxString::Format("%d", r));
    // The label column is resized after the labels change, so a wider number such as "10" still
    // fits.
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
}

void LoopTableGrid::import_sheet() {
    wxFileDialog chooser(this, "Choose a file", wxEmptyString, wxEmptyString,
                         "Excel and CSV files (*.xlsx;*.xls;*.csv)|*.xlsx;*.xls;*.csv",
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK) return;
    import_file(chooser.GetPath().utf8_string());
}

void LoopTableGrid::import_file(const std::string& path) {
    const SheetImport imported = pemiko::import_sheet(path);
    // An unsupported file type returns silently, with no message shown.
    if (!imported.supported) return;
    if (!imported.error.empty()) {
        wxMessageDialog(this, wxString::FromUTF8(imported.error), "Cannot import file", wxOK | wxICON_ERROR)
            .ShowModal();
        return;
    }
    size_t widest = 0;
    // Imported rows can differ in length, so the widest row decides the number of columns.
    for (const auto& row : imported.rows) widest = std::max(widest, row.size());
    // The texts are cleared but the row and column counts stay, so the grid never shrinks here.
    grid->ClearGrid();
    // Ten spare rows follow the imported ones. For example, 25 imported rows in a 12-row grid
    // append 23 rows to reach 35, while a 50-row grid keeps all 50.
    const int rows_wanted = static_cast<int>(imported.rows.size()) + 10;
    if (grid->GetNumberRows() < rows_wanted) grid->AppendRows(rows_wanted - grid->GetNumberRows());
    if (grid->GetNumberCols() < static_cast<int>(widest))
        grid->AppendCols(static_cast<int>(widest) - grid->GetNumberCols());
    // The new rows are formatted before they are filled, so they already carry their numbered
    // labels.
    format();
    grid->set_cell_texts(imported.rows);
    grid->resize_rows();
    show_whole_grid();
}

CellRows LoopTableGrid::table() const { return table_from_grid(grid->cell_texts()); }

void LoopTableGrid::delete_row() {
    const int row = grid->GetGridCursorRow();
    // Row 0, the header, is never deleted, and neither is the last row under it. The cursor row is
    // -1 when there is no cursor, and that case is excluded too.
    if (grid->GetNumberRows() > 2 && row > 0) {
        grid->DeleteRows(row);
        format();
    }
}

void LoopTableGrid::delete_column() {
    const int column = grid->GetGridCursorCol();
    // At least one column always remains. No format() is needed, because row labels do not depend
    // on columns.
    if (grid->GetNumberCols() > 1 && column >= 0) grid->DeleteCols(column);
}

}  // namespace pemiko
