#pragma once
// Reading the execute options from the text boxes of a control window: each box accepts any
// text, so a ticked box that holds no usable number keeps the run from starting and says why.

#include <optional>
#include <string>
#include <string_view>

#include "core/execution_options.h"

namespace pemiko {

// The seconds in a box: a plain decimal number, zero or more, blanks around it ignored.
// Nothing when the text is not such a number.
std::optional<double> seconds_in_option_text(std::string_view text);

struct ExecuteOptionTexts {
    bool pause_checked = false;
    std::string pause;
    bool mouse_duration_checked = false;
    std::string mouse_duration;
    bool type_interval_checked = false;
    std::string type_interval;
};

enum class ExecuteOptionField { Pause, MouseDuration, TypeInterval };

struct ExecuteOptionsReading {
    std::optional<ExecutionOptions> options;               // nothing when a ticked box is unusable
    ExecuteOptionField field = ExecuteOptionField::Pause;  // the first unusable box
    std::string problem;                                   // what to fix, for the user
};

// Cleared boxes are not read at all (their defaults apply, whatever they hold).
ExecuteOptionsReading read_execute_options(const ExecuteOptionTexts& texts);

}  // namespace pemiko
