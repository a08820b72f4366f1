#pragma once
// The rules every synthesiser applies to each operation: the pause after it, and the fail-safe
// that refuses it while the pointer rests in the upper-left corner. The process has one policy,
// so a run's settings hold for whatever synthesises, device or trace alike.

#include <atomic>

#include "platform/api/input_synth.h"

namespace pemiko {

class InputPolicy {
public:
    static InputPolicy& process() {
        static InputPolicy policy;
        return policy;
    }

    void set_pause(double seconds) { pause_ = seconds < 0 ? 0 : seconds; }
    double pause() const { return pause_; }
    void set_fail_safe(bool on) { fail_safe_ = on; }
    bool fail_safe() const { return fail_safe_; }

    // Throws FailSafe when the fail-safe is on and the pointer rests at (0, 0).
    void check(Point pointer) const {
        if (fail_safe_ && pointer == Point{0, 0}) throw FailSafe();
    }

private:
    std::atomic<double> pause_{0.1};
    std::atomic<bool> fail_safe_{true};
};

}  // namespace pemiko
