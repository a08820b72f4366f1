#include "platform/api/clock.h"

#include <algorithm>
#include <thread>

namespace pemiko {

double SteadyClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleep(double seconds) {
    if (!(seconds > 0) || cutting_) return;
    // A longer sleep would overflow the clock's count; this one already lasts 30 years.
    seconds = std::min(seconds, 1e9);
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
    // The OS oversleeps by up to a millisecond or so; sleep coarse, then spin the rest.
    constexpr auto spin_margin = microseconds(1500);
    if (deadline - steady_clock::now() > spin_margin) {
        std::unique_lock lock(mutex_);
        cut_.wait_until(lock, deadline - spin_margin, [this] { return cutting_.load(); });
    }
    while (!cutting_ && steady_clock::now() < deadline) std::this_thread::yield();
}

void SteadyClock::cut_sleeps_short(bool on) {
    {
        std::lock_guard lock(mutex_);
        cutting_ = on;
    }
    cut_.notify_all();
}

}  // namespace pemiko
