#include "gui/control_dialogs.h"

#include "gui/editor/edit_frame.h"
#include "gui/execute_ctrl_counter_dialog.h"
#include "gui/record_ctrl_counter_dialog.h"

namespace pemiko {

void register_control_dialogs() {
    EditorOpeners::record = [](EditFrame& editor) { on_record(editor); };
    EditorOpeners::execute = [](EditFrame& editor) { on_execute(editor); };
}

}  // namespace pemiko
