#include "core/listener_logic.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/line_language.h"
#include "core/recording_compiler.h"
#include "core/text_util.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

constexpr double kMinimumPause = 0.5;
constexpr std::string_view kUnknownKey = "UNKNOWN-HOTKEY";

constexpr std::array<std::string_view, 3> kStartMessages = {"Action in 3", "Action in 3 2", "Action"};
constexpr std::array<std::string_view, 3> kStopMessages = {"Stopping in 3", "Stopping in 3 2", "Completed!"};

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string strip_quotes_lower(std::string_view text_form) {
    size_t b = 0, e = text_form.size();
    while (b < e && text_form[b] == '\'') ++b;
    while (e > b && text_form[e - 1] == '\'') --e;
    return to_lower(text_form.substr(b, e - b));
}

// The numeric keypad's digits and decimal point report only their virtual-key codes.
std::string with_keypad_characters(std::string_view text_form) {
    std::string out(text_form);
    for (int digit = 0; digit <= 9; ++digit)
        out = replace_all(out, "<" + std::to_string(96 + digit) + ">", std::to_string(digit));
    return replace_all(out, "<110>", ".");
}

std::string point_text(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

std::optional<double> pause_threshold(const ListenerOwner& owner) {
    switch (owner.pause_option()) {
        case PauseOption::AllPausesOver05:
            return kMinimumPause;
        case PauseOption::PausesOver: {
            const double wanted = float_in(owner.pause_threshold_text());
            return wanted < kMinimumPause ? kMinimumPause : wanted;
        }
        case PauseOption::NoPauses:
            break;
    }
    return std::nullopt;
}

std::string pause_text(double seconds) {
    // printf rounds the exact binary value, so 5.006 gives 5.01 and 5.004 gives 5.0.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", seconds);
    return shortest_decimal(std::strtod(buf, nullptr));
}

std::string key_event_line(std::string_view text_form, bool pressed, const KeyTable& table,
                           const ListenerServices& services) {
    std::string output = strip_quotes_lower(with_keypad_characters(text_form));
    if (!starts_with(output, "key") && services.caps_lock_on && services.caps_lock_on())
        output = swap_case(output);
    if ((starts_with(output, "\\") && output != "\\\\") ||
        (starts_with(output, "<") && ends_with(output, ">"))) {
        const auto hit = table.find(replace_all(replace_all(output, "<", ""), ">", ""));
        output = hit != table.end() ? hit->second : std::string(kUnknownKey);
    }
    output = replace_all(output, "key.", "");
    output = replace_all(output, "\\\\", "\\");
    output = replace_all(output, "\"'\"", "'");
    std::string line = "Key " + output + (pressed ? " press" : " release");
    if (contains(line, "ctrl_l") && services.pointer_position)
        line += " at " + point_text(services.pointer_position());
    return line;
}

ListenerLogic::ListenerLogic(const ListenerOwner& owner, KeyTable table, ListenerServices services,
                             bool record)
    : owner_(owner), table_(std::move(table)), services_(std::move(services)), record_(record) {}

void ListenerLogic::reset() {
    ctrls_.store(0);
    std::lock_guard lock(save_mutex_);
    time_last_input_.reset();
}

void ListenerLogic::on_key(std::string_view text_form, bool pressed) {
    std::string seen;
    if (in_action_.load()) {
        seen = key_event_line(text_form, pressed, table_, services_);
        if (!contains(seen, "ctrl_r")) save_line(seen);
    } else {
        seen = strip_quotes_lower(text_form);
    }
    if (pressed && contains(seen, "ctrl_r")) count_right_control();
}

void ListenerLogic::on_button(std::string_view button, bool pressed, int x, int y) {
    if (!in_action_.load()) return;
    save_line(capitalise(button) + "-mouse " + (pressed ? "press" : "release") + " at " + point_text({x, y}));
}

void ListenerLogic::save_line(const std::string& line) {
    if (!record_) return;
    std::optional<double> threshold;
    if (owner_.window_name() == kRecordDialogName) threshold = pause_threshold(owner_);
    std::lock_guard lock(save_mutex_);
    const double now = services_.clock->now();
    if (threshold && time_last_input_) {
        const std::string interval = pause_text(now - *time_last_input_);
        if (std::strtod(interval.c_str(), nullptr) > *threshold)
            recording_lines_.push_back("Wait " + interval);
    }
    recording_lines_.push_back(line);
    time_last_input_ = now;
}

void ListenerLogic::count_right_control() {
    const int count = ctrls_.load() + 1;
    const bool acting = in_action_.load();
    const auto& messages = acting ? kStopMessages : kStartMessages;
    ctrls_.store(count == 3 ? 0 : count);
    if (count == 3 && !acting) {
        // A new stretch of recording: the time the action was not running is no pause.
        std::lock_guard lock(save_mutex_);
        time_last_input_.reset();
    }
    if (services_.post) services_.post(std::string(messages[count - 1]));
    if (count == 3) in_action_.store(!acting);
}

std::vector<std::string> ListenerLogic::recorded_lines() const {
    std::lock_guard lock(save_mutex_);
    return recording_lines_;
}

std::vector<std::string> ListenerLogic::compile_recorded() const {
    std::lock_guard lock(save_mutex_);
    return compile_recording(recording_lines_);
}

}  // namespace pemiko
