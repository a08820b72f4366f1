#pragma once
// The execute options as a run uses them: a value counts only while its box is ticked;
// otherwise the pause is 0.01 s and the mouse duration and typing interval are 0.

#include "core/interpreter.h"

namespace pemiko {

class Settings;

struct ExecuteOptionBoxes {
    bool pause_checked = true;
    double pause = 1.0;
    bool mouse_duration_checked = true;
    double mouse_duration = 0.5;
    bool type_interval_checked = true;
    double type_interval = 0.02;
};

ExecutionOptions execution_options_from(const ExecuteOptionBoxes& boxes);
// The boxes as the settings hold them.
ExecuteOptionBoxes execute_option_boxes_from(const Settings& settings);

}  // namespace pemiko
