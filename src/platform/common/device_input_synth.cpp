#include "platform/common/device_input_synth.h"

#include <algorithm>
#include <cmath>

namespace pemiko {

std::atomic<double> DeviceInputSynth::pause_{0.1};
std::atomic<bool> DeviceInputSynth::fail_safe_{true};

void DeviceInputSynth::set_pause(double seconds) { pause_ = seconds < 0 ? 0 : seconds; }
double DeviceInputSynth::pause() const { return pause_; }
void DeviceInputSynth::set_fail_safe(bool on) { fail_safe_ = on; }
bool DeviceInputSynth::fail_safe() const { return fail_safe_; }

void DeviceInputSynth::begin_operation() {
    if (fail_safe_ && query_pointer() == Point{0, 0}) throw FailSafe();
    prepare_operation();
}

template <class Act>
void DeviceInputSynth::glide_then(Point to, double duration, Act act) {
    Point from;
    {
        std::lock_guard lock(mutex_);
        begin_operation();
        from = query_pointer();
    }
    Point last = from;
    if (duration > 0) {
        const int steps = std::max(1, static_cast<int>(std::ceil(duration / kMoveStep - 1e-9)));
        const double start = clock_.now();
        for (int i = 1; i <= steps; ++i) {
            const double f = static_cast<double>(i) / steps;
            const Point p{from.x + static_cast<int>(std::lround((to.x - from.x) * f)),
                          from.y + static_cast<int>(std::lround((to.y - from.y) * f))};
            if (p != last) {
                std::lock_guard lock(mutex_);
                send_move(p);
                last = p;
            }
            clock_.sleep(start + duration * f - clock_.now());
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (duration <= 0 || last != to) send_move(to);
        act();
        end_operation();
    }
    clock_.sleep(pause());
}

void DeviceInputSynth::move_to(Point to, double duration) {
    glide_then(to, duration, [] {});
}

void DeviceInputSynth::click(Point at, double duration, MouseButton button, int clicks) {
    glide_then(at, duration, [&] {
        for (int i = 0; i < clicks; ++i) {
            send_button(button, true);
            send_button(button, false);
            pace(static_cast<std::size_t>(i));
        }
    });
}

void DeviceInputSynth::mouse_down(Point at, double duration, MouseButton button) {
    glide_then(at, duration, [&] { send_button(button, true); });
}

void DeviceInputSynth::mouse_up(MouseButton button) {
    operate([&] {
        send_button(button, false);
        return true;
    });
}

}  // namespace pemiko
