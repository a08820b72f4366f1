// The rows following the document: each step of a change report applied to the row heights and to
// the rows built now.
#include <wx/sizer.h>

#include <algorithm>

#include "gui/editor/edit_frame.h"

namespace pemiko {

void EditFrame::follow(const DocumentChange& change) {
    if (change.empty()) return;
    if (change.reset) {
        create_edit_panel();
        return;
    }
    std::vector<long> inserted;  // where the rows inserted so far stand now
    bool rows_changed = false;
    for (const RowChange& step : change.steps) {
        if (step.type == RowChange::Type::TextChanged) continue;  // the row's own widgets made it
        rows_changed = true;
        if (step.type == RowChange::Type::DepthChanged) continue;  // shown below, on the final depths
        for (long& position : inserted) position = position_after(position, step);
        if (step.type == RowChange::Type::Inserted) {
            layout_.insert(step.row, RowLayout::Sort::Ordinary);
            inserted.push_back(step.row);
        } else if (step.type == RowChange::Type::Removed) {
            layout_.erase(step.row);
        } else {
            layout_.move(step.row, step.to);
        }
        for (size_t i = built_.size(); i-- > 0;) {
            const long now = position_after(built_[i].position, step);
            if (now < 0) {
                drop_built_row(i, false);
            } else {
                built_[i].position = now;
            }
        }
        if (step.type == RowChange::Type::Moved) {
            std::sort(built_.begin(), built_.end(),
                      [](const BuiltRow& a, const BuiltRow& b) { return a.position < b.position; });
            for (size_t i = 0; i < built_.size(); ++i)
                if (built_[i].position == step.to) follow_in_tab_order(i);
        }
    }
    // A rewritten line moves no row: the move buttons and the layout stay as they are.
    if (!rows_changed) return;
    for (long position : inserted)
        if (position >= 0) layout_.set_sort(position, row_sort_of(document.line(position)));
    refresh_rows();
    lay_out_rows();
}

}  // namespace pemiko
