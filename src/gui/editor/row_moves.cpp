#include "gui/editor/row_moves.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "core/editor_blocks.h"
#include "core/line_language.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/variables_menu.h"

namespace pemiko {

namespace {

void release_variables_of(EditFrame& editor, const std::string& line) {
    if (editor_read(line).kind == EditorKind::Assign) {
        remove_variable_menu_item(editor, line);
    } else {
        release_loop_row_variables(editor, line);
    }
}

void remove_row(EditFrame& editor, long position) {
    const size_t at = static_cast<size_t>(position);
    wxBoxSizer* row = editor.edit_row_widget_sizers[at];
    if (editor.variable_insertion_window && editor.variable_insertion_window->GetContainingSizer() == row) {
        editor.variable_insertion_window = nullptr;
    }
    editor.edit_row_container_sizers[at]->Clear(true);
    editor.edit->GetSizer()->Remove(static_cast<int>(position));
    editor.lines.erase(editor.lines.begin() + position);
    editor.indents.erase(editor.indents.begin() + position);
    editor.edit_row_container_sizers.erase(editor.edit_row_container_sizers.begin() + position);
    editor.edit_row_widget_sizers.erase(editor.edit_row_widget_sizers.begin() + position);
}

void change_depths(EditFrame& editor, long first, long last, int change) {
    if (change == 0) return;
    for (long k = first; k <= last; ++k) {
        editor.indents[static_cast<size_t>(k)] += change;
        editor.set_indent(k);
    }
}

// The same step for the four lists and the panel.
void apply_move(EditFrame& editor, const RowMove& move) {
    change_depths(editor, move.first, move.last, move.depth_change);
    move_entry(editor.lines, move.neighbour, move.put_at);
    move_entry(editor.indents, move.neighbour, move.put_at);
    move_entry(editor.edit_row_container_sizers, move.neighbour, move.put_at);
    move_entry(editor.edit_row_widget_sizers, move.neighbour, move.put_at);
    wxSizer* panel = editor.edit->GetSizer();
    wxSizer* container = editor.edit_row_container_sizers[static_cast<size_t>(move.put_at)];
    panel->Detach(container);
    panel->Insert(static_cast<size_t>(move.put_at), container, 0, wxEXPAND);
}

bool is_header_row(EditFrame& editor, long position) {
    return is_block_header(editor.lines[static_cast<size_t>(position)]);
}

void move_command(EditFrame& editor, wxBoxSizer* row, bool up) {
    const long position = editor.position_of(row);
    if (position < 0) return;
    const bool header = is_header_row(editor, position);
    const auto move =
        up ? row_move_up(editor.indents, position, header) : row_move_down(editor.indents, position, header);
    if (!move) return;
    wxWindowUpdateLocker freeze(&editor);
    apply_move(editor, *move);
    editor.refresh_move_buttons();
}

}  // namespace

void delete_command(EditFrame& editor, long position) {
    if (position < 0 || static_cast<size_t>(position) >= editor.lines.size()) return;
    wxWindowUpdateLocker freeze(&editor);
    const std::string line = editor.lines[static_cast<size_t>(position)];
    const RowDeletion deletion = row_deletion(editor.lines, editor.indents, position);
    change_depths(editor, deletion.lowered_first, deletion.lowered_last, -1);
    release_variables_of(editor, line);
    for (long k : deletion.removed) remove_row(editor, k);
    editor.refresh_move_buttons();
}

void delete_command(EditFrame& editor, wxBoxSizer* row) { delete_command(editor, editor.position_of(row)); }

void move_command_up(EditFrame& editor, wxBoxSizer* row) { move_command(editor, row, true); }

void move_command_down(EditFrame& editor, wxBoxSizer* row) { move_command(editor, row, false); }

}  // namespace pemiko
