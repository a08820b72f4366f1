#pragma once
// What the synthesisers that drive a real device share: the process-wide pause and fail-safe,
// the operation frame around every action, and the pointer glide. A backend supplies the
// device calls; each hook runs with `mutex_` held.

#include <atomic>
#include <mutex>

#include "platform/api/clock.h"
#include "platform/api/input_synth.h"

namespace pemiko {

// The point at `fraction` (0 to 1) of the way from `from` to `to`, rounded to whole pixels.
Point point_between(Point from, Point to, double fraction);

class DeviceInputSynth : public InputSynth {
public:
    void move_to(Point to, double duration) final;
    void click(Point at, double duration, MouseButton button, int clicks) final;
    void mouse_down(Point at, double duration, MouseButton button) final;
    void mouse_up(MouseButton button) final;

    void set_pause(double seconds) final;
    double pause() const final;
    void set_fail_safe(bool on) final;
    bool fail_safe() const final;

    // Time between pointer steps of a move with a duration.
    static constexpr double kMoveStep = 0.01;

protected:
    explicit DeviceInputSynth(Clock& clock) : clock_(clock) {}

    virtual Point query_pointer() = 0;
    virtual void send_move(Point p) = 0;
    virtual void send_button(MouseButton b, bool down) = 0;
    // Before and after the device calls of one operation.
    virtual void prepare_operation() {}
    virtual void end_operation() {}
    // After the `i`-th click of a burst.
    virtual void pace(std::size_t) {}

    // Throws FailSafe when the pointer rests at (0, 0) and the fail-safe is on.
    void begin_operation();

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
        clock_.sleep(pause());
        return true;
    }

    Clock& clock_;
    // The GUI thread may release keys while the worker thread types.
    std::mutex mutex_;

private:
    // One operation: the pointer glides to `to` in `duration` seconds, then `act` runs there with
    // `mutex_` held; then the pause.
    template <class Act>
    void glide_then(Point to, double duration, Act act);

    // Shared by every synthesiser in the process.
    static std::atomic<double> pause_;
    static std::atomic<bool> fail_safe_;
};

}  // namespace pemiko
