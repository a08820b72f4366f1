#pragma once
// Time as the interpreter and the input backends see it. The real clock sleeps; the virtual
// clock of tests and dry runs only advances a counter, so a long workflow runs in microseconds.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace pemiko {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin.
    virtual double now() const = 0;
    virtual void sleep(double seconds) = 0;
    // Whether sleeping only moves a counter, so that a long wait can be slept in one step: no
    // stop can come in the middle of it.
    virtual bool is_virtual() const { return false; }
    // With true, ends the sleeps under way and makes the following ones return at once, until
    // called with false: a run being stopped gets through its current operation without waiting.
    // A clock that never waits has nothing to cut.
    virtual void cut_sleeps_short(bool) {}
    // Whether sleeps are being cut short now: a loop of short sleeps can end instead of spinning.
    virtual bool sleeps_cut() const { return false; }
};

// A steady clock with precise sleeps (coarse sleep, then a short spin for the remainder).
class SteadyClock final : public Clock {
public:
    double now() const override;
    void sleep(double seconds) override;
    void cut_sleeps_short(bool on) override;
    bool sleeps_cut() const override { return cutting_; }

private:
    std::mutex mutex_;
    std::condition_variable cut_;
    std::atomic<bool> cutting_{false};
};

class VirtualClock final : public Clock {
public:
    double now() const override { return now_; }
    void sleep(double seconds) override {
        if (seconds > 0) now_ += seconds;
    }
    bool is_virtual() const override { return true; }

private:
    double now_ = 0.0;
};

}  // namespace pemiko
