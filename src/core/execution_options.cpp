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
    namespace k = setting_keys;
    ExecuteOptionBoxes boxes;
    boxes.pause_checked = settings.boolean(k::kExecutePauseBetweenCommandsChecked);
    boxes.pause = settings.real(k::kExecutePauseBetweenCommands);
    boxes.mouse_duration_checked = settings.boolean(k::kExecuteMouseCommandDurationChecked);
    boxes.mouse_duration = settings.real(k::kExecuteMouseCommandDuration);
    boxes.type_interval_checked = settings.boolean(k::kIntervalBetweenTextCharacterOutputsChecked);
    boxes.type_interval = settings.real(k::kIntervalBetweenTextCharacterOutputs);
    return boxes;
}

}  // namespace pemiko
