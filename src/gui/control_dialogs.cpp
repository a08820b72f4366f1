/*
 * Sets the editor's Record and Execute openers in the context, so those buttons call on_record and
 * on_execute with the editor they belong to.
 */
#include "gui/control_dialogs.h"

#include "gui/app_context.h"
#include "gui/editor/edit_frame.h"
#include "gui/execute_ctrl_counter_dialog.h"
#include "gui/record_ctrl_counter_dialog.h"

namespace pemiko {

void install_control_dialogs(AppContext& context) {
    context.editor_openers.record = [](EditFrame& editor) { on_record(editor); };
    context.editor_openers.execute = [](EditFrame& editor) { on_execute(editor); };
}

}  // namespace pemiko
