/*
 * A wxGrid whose cells wrap their text and whose rows grow to fit it. Control with Back or Delete
 * clears the selection, and Control+V pastes clipboard text. clipboard_cells splits that text into
 * a block, and plan_paste decides which cells get text and how many rows and columns to append,
 * given the can_change flags. Control+C and Control+Z are swallowed. Cell text crosses into wx as
 * UTF-8 only in set_text and text, which the bulk readers and writers build on. After a clear or a
 * paste the rows are resized; after a paste the optional formatting_function runs first.
 */
#include "gui/editor/custom_grid.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "core/clipboard_cells.h"

namespace pemiko {

CustomGrid::CustomGrid(wxWindow* parent, GridSize size, long style, bool can_change_num_rows_,
                       bool can_change_num_cols_, std::function<void()> formatting_function_)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style),
      can_change_num_rows(can_change_num_rows_),
      can_change_num_cols(can_change_num_cols_),
      formatting_function(std::move(formatting_function_)) {
    CreateGrid(size.rows, size.columns);
    // The grid takes ownership of the default editor and renderer.
    SetDefaultEditor(new wxGridCellAutoWrapStringEditor);
    SetDefaultRenderer(new wxGridCellAutoWrapStringRenderer);
    // Bound handlers run before the grid's own key handling, so the keys kept here never reach it.
    Bind(wxEVT_KEY_DOWN, &CustomGrid::on_key_down, this);
    Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
        // Skip lets the grid move its cursor, and CallAfter resizes the rows only after that
        // selection change has been handled.
        event.Skip();
        CallAfter([this] { resize_rows(); });
    });
}

void CustomGrid::resize_rows() { AutoSizeRows(false); }

void CustomGrid::clear_cells() {
    // Cells picked one by one come first. Of several blocks only the first is cleared: with A1:B2
    // and D4:D5 selected, only A1:B2 empties.
    const wxGridCellCoordsArray singles = GetSelectedCells();
    if (!singles.empty()) {
        for (size_t i = 0; i < singles.size(); ++i) SetCellValue(singles[i], wxString());
    } else if (const wxGridBlocks blocks = GetSelectedBlocks(); blocks.begin() != blocks.end()) {
        const wxGridBlockCoords first = *blocks.begin();
        for (int r = first.GetTopRow(); r <= first.GetBottomRow(); ++r)
            for (int c = first.GetLeftCol(); c <= first.GetRightCol(); ++c) SetCellValue(r, c, wxString());
    } else if (GetGridCursorRow() >= 0 && GetGridCursorCol() >= 0) {
        SetCellValue(GetGridCursorRow(), GetGridCursorCol(), wxString());
    }
    resize_rows();
}

void CustomGrid::clear_all_cells() {
    ClearGrid();
    resize_rows();
}

void CustomGrid::paste_clipboard() {
    std::string text;
    // If the clipboard cannot be opened, holds no text or cannot be read, text stays empty and is
    // still handed to paste_text.
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = data.GetText().utf8_string();
        }
        wxTheClipboard->Close();
    }
    paste_text(text);
}

void CustomGrid::paste_text(const std::string& text) {
    const auto block = clipboard_cells(text);
    if (block.empty()) return;
    // A grid cursor of -1 counts as row or column 0.
    const PasteTarget target{std::max(GetGridCursorRow(), 0),
                             std::max(GetGridCursorCol(), 0),
                             GetNumberRows(),
                             GetNumberCols(),
                             can_change_num_rows,
                             can_change_num_cols};
    const PastePlan plan = plan_paste(block, target);
    // Rows and columns are appended before any text is set, so cells planned beyond the old size
    // exist when they are written.
    if (plan.rows_to_append > 0) AppendRows(plan.rows_to_append);
    if (plan.columns_to_append > 0) AppendCols(plan.columns_to_append);
    for (const CellPlacement& cell : plan.cells) set_text(cell.row, cell.column, cell.text);
    if (formatting_function) formatting_function();
    resize_rows();
}

CellRows CustomGrid::cell_texts() const {
    // Sized up front so that rows[r][c] is assigned in place.
    CellRows rows(GetNumberRows(), std::vector<std::string>(GetNumberCols()));
    for (int r = 0; r < GetNumberRows(); ++r)
        for (int c = 0; c < GetNumberCols(); ++c) rows[r][c] = text(r, c);
    return rows;
}

std::vector<std::string> CustomGrid::column_texts(int column) const {
    std::vector<std::string> texts;
    texts.reserve(GetNumberRows());
    for (int r = 0; r < GetNumberRows(); ++r) texts.push_back(text(r, column));
    return texts;
}

void CustomGrid::set_cell_texts(const CellRows& rows) {
    // Input beyond the grid's size is dropped: a 3-by-4 block on a 2-by-2 grid fills only the
    // top-left 2-by-2.
    for (size_t r = 0; r < rows.size() && static_cast<int>(r) < GetNumberRows(); ++r)
        for (size_t c = 0; c < rows[r].size() && static_cast<int>(c) < GetNumberCols(); ++c)
            set_text(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

void CustomGrid::set_text(int row, int column, const std::string& value) {
    SetCellValue(row, column, wxString::FromUTF8(value));
}

std::string CustomGrid::text(int row, int column) const {
    // wxGrid's GetCellValue is not const, hence the cast.
    return const_cast<CustomGrid*>(this)->GetCellValue(row, column).utf8_string();
}

void CustomGrid::on_key_down(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // The comparison is exact, so Control combined with Shift or Alt passes through to the grid.
    if (event.GetModifiers() == wxMOD_CONTROL) {
        if (key == WXK_BACK || key == WXK_DELETE) {
            clear_cells();
            return;
        }
        if (key == 'V') {
            paste_clipboard();
            return;
        }
        if (key == 'C' || key == 'Z') return;  // no copying and no undo in these grids
    }
    // Every other key goes on to the grid's own handling.
    event.Skip();
}

}  // namespace pemiko
