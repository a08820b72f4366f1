/*
 * Converts the settings into box state, and box state into what a run uses. An unticked box
 * contributes its fixed fallback, not the value it holds: an unticked pause box holding 1.0 gives
 * 0.01 s.
 */
#include "core/execution_options.h"

#include "core/settings.h"

namespace pemiko {

ExecutionOptions execution_options_from(const ExecuteOptionBoxes& boxes) {
    ExecutionOptions options;
    options.pause = boxes.pause_checked ? boxes.pause : 0.01;
    options.mouse_duration = boxes.mouse_duration_checked ? boxes.mouse_duration : 0;
    options.type_interval = boxes.type_interval_checked ? boxes.type_interval : 0;
    return options;
}

ExecuteOptionBoxes execute_option_boxes_from(const Settings& settings) {
    ExecuteOptionBoxes boxes;
    boxes.pause_checked = settings.execute_pause_checked;
    boxes.pause = settings.execute_pause;
    boxes.mouse_duration_checked = settings.mouse_command_duration_checked;
    boxes.mouse_duration = settings.mouse_command_duration;
    boxes.type_interval_checked = settings.text_character_interval_checked;
    boxes.type_interval = settings.text_character_interval;
    return boxes;
}

}  // namespace pemiko
