/*
 * Deletes a command row or moves it one place. The row sizer is turned into its line position, the
 * document makes the change, and the editor follows the position the document returns. Each change
 * runs under an update lock so the rows are redrawn once.
 */
#include "gui/editor/row_moves.h"

#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "core/line_language.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/flow_rows.h"
#include "gui/editor/variables_menu.h"

namespace pemiko {

namespace {

void move_command(EditFrame& editor, wxBoxSizer* row, bool up) {
    const long position = editor.position_of(row);
    // A negative position means the editor places no line for this row, so nothing moves.
    if (position < 0) return;
    wxWindowUpdateLocker freeze(&editor);
    editor.follow(up ? editor.document.move_up(position) : editor.document.move_down(position));
}

}  // namespace

void release_variables_of(EditFrame& editor, const std::string& line) {
    if (editor_read(line).kind == EditorKind::Assign) {
        remove_variable_menu_item(editor, line);
    } else {
        release_loop_row_variables(editor, line);
    }
}

void delete_command(EditFrame& editor, long position) {
    if (position < 0 || position >= editor.document.size()) return;
    wxWindowUpdateLocker freeze(&editor);
    // The line is read before delete_row, while it still exists, so the Variables-menu entries it
    // registered can be given back.
    release_variables_of(editor, editor.document.line(position));
    editor.follow(editor.document.delete_row(position));
}

void delete_command(EditFrame& editor, wxBoxSizer* row) { delete_command(editor, editor.position_of(row)); }

void move_command_up(EditFrame& editor, wxBoxSizer* row) { move_command(editor, row, true); }

void move_command_down(EditFrame& editor, wxBoxSizer* row) { move_command(editor, row, false); }

}  // namespace pemiko
