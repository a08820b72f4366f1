#include "core/listener_logic.h"

#include <cstdio>
#include <cstdlib>

#include "core/line_language.h"
#include "core/recorded_key.h"
#include "core/recording_compiler.h"
#include "core/text_util.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

constexpr double kMinimumPause = 0.5;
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

std::string key_event_line(const ListenedKey& key, bool pressed, const KeyTable& table,
                           const ListenerServices& services) {
    const bool caps_lock_on =
        key.kind == ListenedKey::Kind::Character && services.caps_lock_on && services.caps_lock_on();
    std::string line =
        "Key " + recorded_key_text(key, caps_lock_on, table) + (pressed ? " press" : " release");
    if (is_left_control(key) && services.pointer_position)
        line += " at " + point_text(services.pointer_position());
    return line;
}

ListenerLogic::ListenerLogic(const ListenerOwner& owner, KeyTable table, ListenerServices services,
                             RecordingMode mode)
    : owner_(owner), table_(std::move(table)), services_(std::move(services)), mode_(mode) {}

void ListenerLogic::reset() {
    ctrls_.store(0);
    std::lock_guard lock(save_mutex_);
    time_last_input_.reset();
}

void ListenerLogic::on_key(const ListenedKey& key, bool pressed) {
    if (in_action_.load() && !is_right_control(key))
        save_line(key_event_line(key, pressed, table_, services_));
    if (pressed && is_right_control(key)) count_right_control();
}

void ListenerLogic::on_button(std::string_view button, bool pressed, int x, int y) {
    if (!in_action_.load()) return;
    save_line(capitalise(button) + "-mouse " + (pressed ? "press" : "release") + " at " + point_text({x, y}));
}

void ListenerLogic::save_line(const std::string& line) {
    if (!mode_.record) return;
    std::optional<double> threshold;
    if (mode_.record_pauses) threshold = pause_threshold(owner_);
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
    ctrls_.store(count == 3 ? 0 : count);
    if (count == 3 && !acting) {
        // A new stretch of recording: the time the action was not running is no pause.
        std::lock_guard lock(save_mutex_);
        time_last_input_.reset();
    }
    if (services_.post) services_.post(gesture_after(count, acting));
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
