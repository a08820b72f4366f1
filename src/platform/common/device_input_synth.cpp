#include "platform/common/device_input_synth.h"

#include <algorithm>
#include <cmath>

namespace pemiko {

Point point_between(Point from, Point to, double fraction) {
    // In 64 bits: the distance between two far points does not fit an int.
    const auto along = [fraction](int a, int b) {
        return static_cast<int>(a + std::llround((static_cast<double>(b) - a) * fraction));
    };
    return {along(from.x, to.x), along(from.y, to.y)};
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
        // A duration of years must not overflow the count of steps.
        const double wanted = std::ceil(duration / kMoveStep - 1e-9);
        const long long steps = wanted < 1 ? 1 : static_cast<long long>(std::min(wanted, 1e15));
        const double start = clock_.now();
        for (long long i = 1; i <= steps; ++i) {
            const double f = static_cast<double>(i) / static_cast<double>(steps);
            const Point p = point_between(from, to, f);
            if (p != last) {
                std::lock_guard lock(mutex_);
                send_move(p);
                last = p;
            }
            clock_.sleep(start + duration * f - clock_.now());
            // A run being stopped: the pointer goes straight to the end of the glide.
            if (clock_.sleeps_cut()) break;
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (duration <= 0 || last != to) send_move(to);
        act();
        end_operation();
    }
    sleep_pause();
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
