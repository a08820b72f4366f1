#pragma once
// Time as the interpreter and the input backends see it. The real clock sleeps; the virtual
// clock of tests and dry runs only advances a counter, so a long workflow runs in microseconds.

#include <chrono>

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
};

// A steady clock with precise sleeps (coarse sleep, then a short spin for the remainder).
class SteadyClock final : public Clock {
public:
    double now() const override;
    void sleep(double seconds) override;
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
