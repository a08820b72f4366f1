// The rows following the document: each step of a change report applied to the row lists and the
// panel.
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "gui/editor/edit_frame.h"

namespace pemiko {

void EditFrame::remove_row(long position) {
    const auto at = static_cast<size_t>(position);
    wxBoxSizer* row = edit_row_widget_sizers[at];
    built_rows_.erase(row);
    row_views_.erase(row);
    if (variable_insertion_window && variable_insertion_window->GetContainingSizer() == row)
        variable_insertion_window = nullptr;
    edit_row_container_sizers[at]->Clear(true);
    edit->GetSizer()->Remove(static_cast<int>(position));
    edit_row_container_sizers.erase(edit_row_container_sizers.begin() + position);
    edit_row_widget_sizers.erase(edit_row_widget_sizers.begin() + position);
}

void EditFrame::move_row(long from, long to) {
    move_entry(edit_row_container_sizers, from, to);
    move_entry(edit_row_widget_sizers, from, to);
    wxSizer* panel = edit->GetSizer();
    wxSizer* container = edit_row_container_sizers[static_cast<size_t>(to)];
    panel->Detach(container);
    panel->Insert(static_cast<size_t>(to), container, 0, wxEXPAND);
}

void EditFrame::follow(const DocumentChange& change) {
    if (change.empty()) return;
    if (change.reset) {
        create_edit_panel();
        return;
    }
    const bool long_workflow = static_cast<size_t>(document.size()) > rows_built_at_once;
    for (const RowChange& step : change.steps) {
        switch (step.type) {
            case RowChange::Type::Inserted:
                create_command_sizer(step.row, long_workflow);
                break;
            case RowChange::Type::Removed:
                remove_row(step.row);
                break;
            case RowChange::Type::Moved:
                move_row(step.row, step.to);
                break;
            case RowChange::Type::DepthChanged:
                set_indent(step.row);
                break;
            case RowChange::Type::TextChanged:
                // The row's own widgets made the change, or rebuild themselves for it.
                break;
        }
    }
    // A rewritten line moves no row: the move buttons and the layout stay as they are.
    const bool rows_changed =
        std::any_of(change.steps.begin(), change.steps.end(),
                    [](const RowChange& step) { return step.type != RowChange::Type::TextChanged; });
    if (rows_changed) refresh_move_buttons();
}

}  // namespace pemiko
