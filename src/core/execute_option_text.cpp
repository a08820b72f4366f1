/*
 * Turns the texts of the control window's option boxes into execution options. Every ticked box is
 * parsed as seconds in a fixed order. The first box that fails ends the reading with a message
 * naming it. Otherwise the parsed values fill an ExecuteOptionBoxes, which execution_options_from
 * turns into the result.
 */
#include "core/execute_option_text.h"

#include <charconv>
#include <cmath>

#include "core/text_util.h"

namespace pemiko {

std::optional<double> seconds_in_option_text(std::string_view text) {
    const std::string trimmed = trim(text);
    double value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // Fixed notation only, so "1e3" stops at the "e" and fails the stop != end test. " 0.5 "
    // passes as 0.5 after trimming, while "-1", infinite values and empty text are refused.
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

namespace {

struct Box {
    ExecuteOptionField field;
    const char* label;
    bool checked;
    // Points into the caller's texts and into the local boxes, so a Box is used only while
    // read_execute_options runs.
    const std::string* text;
    double* target;
};

}  // namespace

ExecuteOptionsReading read_execute_options(const ExecuteOptionTexts& texts) {
    ExecuteOptionBoxes boxes;
    boxes.pause_checked = texts.pause_checked;
    boxes.mouse_duration_checked = texts.mouse_duration_checked;
    boxes.type_interval_checked = texts.type_interval_checked;
    const Box fields[] = {
        {ExecuteOptionField::Pause, "Pause between commands", texts.pause_checked, &texts.pause,
         &boxes.pause},
        {ExecuteOptionField::MouseDuration, "Mouse command duration", texts.mouse_duration_checked,
         &texts.mouse_duration, &boxes.mouse_duration},
        {ExecuteOptionField::TypeInterval, "Interval between text character outputs",
         texts.type_interval_checked, &texts.type_interval, &boxes.type_interval},
    };
    ExecuteOptionsReading reading;
    // Only ticked boxes overwrite the defaults, and the order of `fields` decides which of several
    // unusable boxes is reported.
    for (const Box& box : fields) {
        if (!box.checked) continue;
        const auto seconds = seconds_in_option_text(*box.text);
        if (!seconds) {
            reading.field = box.field;
            reading.problem = std::string(box.label) + ": \"" + *box.text +
                              "\" is not a number of seconds. Enter one such as 0.5, or clear its box, "
                              "then press the right control key 3 times again.";
            return reading;
        }
        *box.target = *seconds;
    }
    reading.options = execution_options_from(boxes);
    return reading;
}

}  // namespace pemiko
