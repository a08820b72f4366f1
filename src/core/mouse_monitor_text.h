#pragma once
// The texts of the mouse monitor: the live coordinates, the axis label under them and the grey of
// each history row; and which events freeze a position.

#include <optional>
#include <string>
#include <string_view>

namespace pemiko {

// "(x, y)" in decimal, negative values with their minus sign.
std::string coordinate_text(long long x, long long y);

// Blanks, "x", blanks, "y", blanks, so that x and y stand roughly under their numbers.
std::string axis_label(long long x, long long y);

// The axis label depends only on the length of the coordinate text; this remembers the last length
// so that the label is rebuilt only when it changes.
class AxisLabelTracker {
public:
    // The label to show for (x, y), or nothing when the shown one still fits.
    std::optional<std::string> label_for(long long x, long long y);

private:
    std::size_t prev_output_len_ = 0;
};

// Grey level of the history row at `position` (0 for the newest): 0, 50, 100, 150, 200.
inline constexpr std::size_t kMonitorHistoryLength = 5;
int history_grey(std::size_t position);

struct FreezeTriggers {
    bool click = false;
    bool ctrl = false;
    bool operator==(const FreezeTriggers&) const = default;
};
// From the setting "Freeze method": "click" and "ctrl" in any case switch on one trigger each.
FreezeTriggers freeze_triggers(std::string_view freeze_method);

// What an event does to the shown position: nothing more (a movement), or freeze it into the
// history as a click or a Control press.
enum class Freeze { None, Click, Ctrl };
// The history row's label: "click", "ctrl"; "" for None.
std::string_view freeze_text(Freeze freeze);
// Whether the triggers ask for `freeze`.
bool freezes(const FreezeTriggers& triggers, Freeze freeze);

}  // namespace pemiko
