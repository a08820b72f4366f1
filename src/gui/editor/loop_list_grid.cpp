/*
 * Shows a list loop's elements in a single column, one per row, with buttons to clear cells, add
 * rows, confirm and cancel. The column always fills the width the dialog leaves: on every resize,
 * fit_column subtracts a fixed offset from the dialog's width. After the modal loop ends, the
 * caller reads the column back through elements().
 */
#include "gui/editor/loop_list_grid.h"

#include <wx/sizer.h>

namespace pemiko {

LoopListGrid::LoopListGrid(wxWindow* parent, const std::string& workflow_name, const std::string& icon_path,
                           const std::vector<std::string>& elements)
    : LoopGridDialog(parent, "Loop List: - " + workflow_name, icon_path) {
    // Rows can be added but columns cannot.
    make_grid(list_grid_size(elements.size()), true, false, {});
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    grid->DisableDragColSize();
    // A column label only 1 px high leaves almost no header above the single column.
    grid->SetColLabelSize(1);
    for (size_t r = 0; r < elements.size(); ++r) grid->set_text(static_cast<int>(r), 0, elements[r]);

    add_button(
        "Clear Cell", [this] { grid->clear_cells(); }, 10);
    add_button(
        "Clear All", [this] { grid->clear_all_cells(); }, 50);
    add_button("Add Rows", [this] {
        grid->AppendRows(10);
        grid->resize_rows();
    });
    button_column->AddStretchSpacer();
    add_button(
        "OK", [this] { EndModal(wxID_OK); }, 10);
    add_button("Cancel", [this] { EndModal(wxID_CANCEL); });

    // The offset covers the button column, the row labels, the two 10 px outer margins, the 10 px
    // spacer and 34 px more. For example, 90 px of buttons and 30 px of labels give 184, so a 600
    // px dialog gets a 416 px column.
    fixed_width_offset_ = button_column->GetMinSize().GetWidth() + grid->GetRowLabelSize() + 2 * 10 + 10 + 34;
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        fit_column();
    });
    // finish_layout sets the dialog's size, so the column can only be fitted after it.
    finish_layout();
    fit_column();
}

void LoopListGrid::fit_column() {
    const int width = GetSize().GetWidth() - fixed_width_offset_;
    // If the dialog is narrower than the offset, the column keeps its current width.
    if (width > 0) grid->SetColSize(0, width);
    grid->resize_rows();
}

std::vector<std::string> LoopListGrid::elements() const { return list_from_grid(grid->column_texts(0)); }

}  // namespace pemiko
