#pragma once
// The list loop's data as a one-column grid.

#include <string>
#include <vector>

#include "gui/editor/loop_grid_dialog.h"

namespace pemiko {

class LoopListGrid : public LoopGridDialog {
public:
    LoopListGrid(wxWindow* parent, const std::string& workflow_name, const std::string& icon_path,
                 const std::vector<std::string>& elements);

    // The grid's texts, empty ones at the end dropped.
    std::vector<std::string> elements() const;

private:
    void fit_column();
    int fixed_width_offset_ = 0;
};

}  // namespace pemiko
