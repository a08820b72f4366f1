#pragma once
// A grid of word-wrapped text cells with clearing, pasting of tab-separated clipboard text and rows
// as high as their text. It knows nothing of loops.

#include <wx/grid.h>

#include <functional>
#include <string>
#include <vector>

#include "core/loop_grid_data.h"

namespace pemiko {

class CustomGrid : public wxGrid {
public:
    CustomGrid(wxWindow* parent, GridSize size, long style = wxWANTS_CHARS, bool can_change_num_rows = true,
               bool can_change_num_cols = true, std::function<void()> formatting_function = {});

    // Every row as high as its wrapped text.
    void resize_rows();
    // The cells picked one by one, else the first selected block, else the cell under the cursor.
    void clear_cells();
    // Every cell emptied; the grid keeps its size.
    void clear_all_cells();
    // The clipboard's text pasted at the grid cursor (see paste_text).
    void paste_clipboard();
    // Tab-separated rows pasted as a block at the grid cursor, growing the grid where allowed.
    void paste_text(const std::string& text);

    // Cell texts as UTF-8, row by row, all columns.
    CellRows cell_texts() const;
    std::vector<std::string> column_texts(int column) const;
    // Fills the grid from row 0, column 0; cells beyond a short row stay as they are.
    void set_cell_texts(const CellRows& rows);
    void set_text(int row, int column, const std::string& text);
    std::string text(int row, int column) const;

    bool can_change_num_rows;
    bool can_change_num_cols;
    std::function<void()> formatting_function;

private:
    void on_key_down(wxKeyEvent& event);
};

}  // namespace pemiko
