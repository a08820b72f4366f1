// Opening the list and table grids from a loop row and writing their data back into the line.
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/line_language.h"
#include "core/loop_grid_data.h"
#include "core/software_info.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/loop_list_grid.h"
#include "gui/editor/loop_row.h"
#include "gui/editor/loop_table_grid.h"
#include "gui/editor/variables_menu.h"
#include "gui/widget_helpers.h"

namespace pemiko {

namespace {

// Rows without an iteration label are left alone. The row is laid out again because the new text
// can change its width.
void set_count_label(EditFrame& editor, wxBoxSizer* row, size_t count) {
    if (wxStaticText* label = editor.view_of(row).loop_count) {
        label->SetLabel(wxString::FromUTF8(iterations_label(count)));
        row->Layout();
    }
}

}  // namespace

void open_loop_list_grid(EditFrame& editor, wxBoxSizer* row) {
    const long position = editor.position_of(row);
    // A negative position means the row is not in the document, so no dialog opens.
    if (position < 0) return;
    LoopListGrid dialog(&editor, editor.workflow_name(), editor.software_info.icon,
                        list_grid_cells(editor.document.line(position)));
    // Cancel or closing the dialog leaves both the line and the label unchanged.
    if (dialog.ShowModal() != wxID_OK) return;
    const std::vector<std::string> elements = dialog.elements();
    editor.follow(editor.document.set_line(position, list_loop_line(elements)));
    set_count_label(editor, row, elements.size());
}

void open_loop_table_grid(EditFrame& editor, wxBoxSizer* row) {
    const long position = editor.position_of(row);
    if (position < 0) return;
    const CellRows old_rows = table_grid_cells(editor.document.line(position));
    // The Variables-menu entries for the old columns are removed before the dialog opens. Entries
    // for the header the grid ends with are added back afterwards.
    release_loop_row_variables(editor, editor.document.line(position));
    LoopTableGrid dialog(&editor, editor.workflow_name(), editor.software_info.icon, old_rows);
    // The result is ignored on purpose: the table is written back however the dialog closed.
    dialog.ShowModal();
    const CellRows rows = dialog.table();
    editor.follow(editor.document.set_line(position, table_loop_line(rows)));
    // Row 0 is the header, so three rows give a count of 2, and an empty table gives 0.
    set_count_label(editor, row, rows.empty() ? 0 : rows.size() - 1);
    // Only the header row names variables. false marks this as an existing loop being updated.
    if (!rows.empty()) update_loop_table_vars(editor, rows.front(), false);
}

}  // namespace pemiko
