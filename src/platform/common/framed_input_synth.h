#pragma once
// The operation frame every synthesiser shares, the device ones and the trace alike: under the
// synthesiser's lock the process's input policy may refuse the operation (fail-safe), then it
// acts; after it, outside the lock, comes the policy's pause.

#include <mutex>

#include "platform/api/clock.h"
#include "platform/api/input_policy.h"
#include "platform/api/input_synth.h"

namespace pemiko {

class FramedInputSynth : public InputSynth {
public:
    void set_pause(double seconds) final { InputPolicy::process().set_pause(seconds); }
    double pause() const final { return InputPolicy::process().pause(); }
    void set_fail_safe(bool on) final { InputPolicy::process().set_fail_safe(on); }
    bool fail_safe() const final { return InputPolicy::process().fail_safe(); }

protected:
    explicit FramedInputSynth(Clock& clock) : clock_(clock) {}

    // Where the pointer is, for the fail-safe. Called with `mutex_` held.
    virtual Point query_pointer() = 0;
    // Before and after the device calls of one operation, with `mutex_` held.
    virtual void prepare_operation() {}
    virtual void end_operation() {}

    // Throws FailSafe when the policy refuses the operation. Call with `mutex_` held.
    void begin_operation() {
        InputPolicy::process().check(query_pointer());
        prepare_operation();
    }

    // Runs `act` under the lock between begin_operation and end_operation, then sleeps the
    // pause. When `act` returns false it acted on nothing: the operation ends there, unpaused.
    template <class Act>
    bool operate(Act act) {
        {
            std::lock_guard lock(mutex_);
            begin_operation();
            if (!act()) return false;
            end_operation();
        }
        sleep_pause();
        return true;
    }

    void sleep_pause() { clock_.sleep(pause()); }

    Clock& clock_;
    // Another thread may release keys (a stop) while a run's worker operates.
    mutable std::mutex mutex_;
};

}  // namespace pemiko
