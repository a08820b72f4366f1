#pragma once
// The loop row's data grids and its "Add Commands" dialog, opened from the row's buttons.

class wxBoxSizer;

namespace pemiko {

class EditFrame;

// Edits the list of the row's line; the line and the "loop_list_length" label change only on OK.
void open_loop_list_grid(EditFrame& editor, wxBoxSizer* row);
// Edits the table of the row's line; however the dialog closes, the line, the "loop_table_length"
// label and the "loop.table." variables follow the grid.
void open_loop_table_grid(EditFrame& editor, wxBoxSizer* row);
// Lets the user tick lines outside the loop to move into it.
void open_add_loop_commands_dialog(EditFrame& editor, wxBoxSizer* row);

}  // namespace pemiko
