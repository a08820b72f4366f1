/*
 * Registers the editor on the application context: a factory that opens an EditFrame on a
 * selection window's lines, and the four dialogs the action column opens.
 */
#include "gui/editor/editor_installation.h"

#include "gui/app_context.h"
#include "gui/editor/advanced_edit.h"
#include "gui/editor/control/execute_ctrl_counter_dialog.h"
#include "gui/editor/control/record_ctrl_counter_dialog.h"
#include "gui/editor/delete_commands_dialog.h"
#include "gui/editor/edit_frame.h"

namespace pemiko {

void install_editor(AppContext& context) {
    context.editor_factory = [](SelectionFrame& selection, std::vector<std::string> lines) -> WorkflowEditor* {
        // The frame takes its constructor defaults: shown at once, with no snapshot.
        return new EditFrame(selection, std::move(lines));
    };
    context.editor_openers.delete_commands = open_delete_command_dialog;
    context.editor_openers.advanced_editor = open_advanced_edit_frame;
    context.editor_openers.record = on_record;
    context.editor_openers.execute = on_execute;
}

}  // namespace pemiko
