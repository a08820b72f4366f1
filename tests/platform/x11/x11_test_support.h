#pragma once
// Shared pieces of the X11 backend tests: a log of what the global listener reported, and a
// virtual clock that remembers every sleep.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/clock.h"
#include "platform/api/global_listener.h"
#include "platform/listened_key_text.h"

namespace pemiko::testing {

// Lines like "'a' press", "Key.shift release", "left press 10 20", "move 10 20".
class EventLog {
public:
    ListenerCallbacks callbacks(bool with_moves = false) {
        ListenerCallbacks c;
        c.on_key = [this](const ListenedKey& key, bool pressed) {
            add(listened_key_text(key) + (pressed ? " press" : " release"));
        };
        c.on_button = [this](const std::string& b, bool pressed, int x, int y) {
            add(b + (pressed ? " press " : " release ") + std::to_string(x) + " " + std::to_string(y));
        };
        if (with_moves)
            c.on_move = [this](int x, int y) { add("move " + std::to_string(x) + " " + std::to_string(y)); };
        return c;
    }
    void add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
    }
    // Waits until `count` lines arrived (or 20 s passed) and returns them.
    std::vector<std::string> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [&] { return lines_.size() >= count; });
        return lines_;
    }
    // Gives stray events a moment to arrive, then returns everything.
    std::vector<std::string> settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

// Virtual time that records each sleep.
// Operations on several threads (a chord and a move, say) sleep at once: both sleep under a
// lock. Read `sleeps` once those threads are done.
class RecordingClock final : public Clock {
public:
    double now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void sleep(double seconds) override {
        std::lock_guard lock(mutex_);
        sleeps.push_back(seconds);
        if (seconds > 0) now_ += seconds;
    }
    std::vector<double> sleeps;

private:
    mutable std::mutex mutex_;
    double now_ = 0;
};

}  // namespace pemiko::testing
