#include "core/mouse_monitor_text.h"

#include "core/text_util.h"

namespace pemiko {

std::string coordinate_text(long long x, long long y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string axis_label(long long x, long long y) {
    const std::string x_blanks(std::to_string(x).size() / 2, ' ');
    const std::string y_blanks(std::to_string(y).size() / 2, ' ');
    return x_blanks + "x" + std::string(coordinate_text(x, y).size(), ' ') + "y" + y_blanks;
}

std::optional<std::string> AxisLabelTracker::label_for(long long x, long long y) {
    const std::size_t length = coordinate_text(x, y).size();
    if (length == prev_output_len_) return std::nullopt;
    prev_output_len_ = length;
    return axis_label(x, y);
}

int history_grey(std::size_t position) { return static_cast<int>(50 * position); }

FreezeTriggers freeze_triggers(std::string_view freeze_method) {
    const std::string method = to_lower(freeze_method);
    return {contains(method, "click"), contains(method, "ctrl")};
}

std::string_view freeze_text(Freeze freeze) {
    switch (freeze) {
        case Freeze::Click:
            return "click";
        case Freeze::Ctrl:
            return "ctrl";
        case Freeze::None:
            break;
    }
    return "";
}

bool freezes(const FreezeTriggers& triggers, Freeze freeze) {
    return (freeze == Freeze::Click && triggers.click) || (freeze == Freeze::Ctrl && triggers.ctrl);
}

}  // namespace pemiko
