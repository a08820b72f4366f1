#pragma once
// What the list and table dialogs share: a resizable white dialog with a grid on the left and a
// column of buttons on the right, sized to its content plus 120 px wide and half the display high.

#include <wx/dialog.h>

#include <functional>
#include <string>

#include "core/loop_grid_data.h"
#include "gui/editor/custom_grid.h"

class wxBoxSizer;
class wxButton;

namespace pemiko {

class LoopGridDialog : public wxDialog {
public:
    CustomGrid* grid = nullptr;
    wxBoxSizer* button_column = nullptr;

protected:
    LoopGridDialog(wxWindow* parent, const std::string& title, const std::string& icon_path);
    // Builds the grid; the buttons go into `button_column` afterwards, then finish_layout().
    CustomGrid* make_grid(GridSize size, bool can_change_num_rows, bool can_change_num_cols,
                          std::function<void()> formatting_function);
    wxButton* add_button(const wxString& label, std::function<void()> on_click, int space_after = 0);
    void finish_layout();
    // After the grid grew (an import): the dialog widens to show all of it where the display has
    // room; the grid scrolls for what does not fit.
    void show_whole_grid();
};

}  // namespace pemiko
