#pragma once
// What the synthesisers that drive a real device share besides the operation frame: the pointer
// glide and the mouse operations. A backend supplies the device calls; each hook runs with
// `mutex_` held.

#include "platform/common/framed_input_synth.h"

namespace pemiko {

// The point at `fraction` (0 to 1) of the way from `from` to `to`, rounded to whole pixels.
Point point_between(Point from, Point to, double fraction);

class DeviceInputSynth : public FramedInputSynth {
public:
    void move_to(Point to, double duration) final;
    void click(Point at, double duration, MouseButton button, int clicks) final;
    void mouse_down(Point at, double duration, MouseButton button) final;
    void mouse_up(MouseButton button) final;

    // Time between pointer steps of a move with a duration.
    static constexpr double kMoveStep = 0.01;

protected:
    explicit DeviceInputSynth(Clock& clock) : FramedInputSynth(clock) {}

    virtual void send_move(Point p) = 0;
    virtual void send_button(MouseButton b, bool down) = 0;
    // After the `i`-th click of a burst.
    virtual void pace(std::size_t) {}

private:
    // One operation: the pointer glides to `to` in `duration` seconds, then `act` runs there with
    // `mutex_` held; then the pause.
    template <class Act>
    void glide_then(Point to, double duration, Act act);
};

}  // namespace pemiko
