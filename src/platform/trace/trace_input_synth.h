#pragma once
// An input backend that performs nothing and records every operation with the time of its
// start on the injected clock. With a virtual clock a long workflow replays in microseconds, so
// tests can assert exact timings; the dry run of the command line prints what it records. It
// runs in the same operation frame, under the same input policy, as the device synthesisers.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/common/framed_input_synth.h"

namespace pemiko {

struct TraceEvent {
    enum class Op { Move, Click, MouseDown, MouseUp, KeyTap, KeyDown, KeyUp, Hotkey, Type };
    double t = 0;  // clock time when the operation started
    Op op = Op::Move;
    Point to;                                // Move, Click, MouseDown
    double duration = 0;                     // Move, Click, MouseDown: the pointer's glide
    MouseButton button = MouseButton::Left;  // Click, MouseDown, MouseUp
    int clicks = 0;                          // Click
    std::string key;                         // KeyTap, KeyDown, KeyUp
    std::vector<std::string> keys;           // Hotkey
    std::string text;                        // Type
    double interval = 0;                     // Type
    bool known = true;                       // false when a key name is not one a backend can press
};

// "move", "click", "mouse_down", "mouse_up", "key_tap", "key_down", "key_up", "hotkey", "type".
const char* trace_op_name(TraceEvent::Op op);
// "left", "right", "middle".
const char* mouse_button_name(MouseButton button);

class TraceInputSynth final : public FramedInputSynth {
public:
    using Sink = std::function<void(const TraceEvent&)>;

    explicit TraceInputSynth(Clock& clock, Size screen = {1920, 1080}, Point pointer = {960, 540});

    // Events go to `sink` as they happen instead of being kept (a dry run streams them).
    void set_sink(Sink sink);
    std::vector<TraceEvent> events() const;
    void clear_events();

    void set_pointer_position(Point position);
    // Keys held down by key_down and not yet released, and whether a button is held.
    std::set<std::string> held_keys() const;
    bool button_held(MouseButton button) const;

    void move_to(Point to, double duration) override;
    void click(Point at, double duration, MouseButton button, int clicks) override;
    void mouse_down(Point at, double duration, MouseButton button) override;
    void mouse_up(MouseButton button) override;
    bool key_tap(std::string_view name) override;
    bool key_down(std::string_view name) override;
    bool key_up(std::string_view name) override;
    bool hotkey(const std::vector<std::string>& names) override;
    void release_now(const std::vector<std::string>& keys, const std::vector<MouseButton>& buttons) override;
    using InputSynth::type_text;
    // One Type event for each group of characters.
    void type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) override;

    Size screen_size() override { return screen_; }
    Point pointer_position() override;

    bool knows_key(std::string_view name) const override;

private:
    Point query_pointer() override { return pointer_; }
    // Throws FailSafe when the operation may not start; otherwise records it.
    void begin(TraceEvent event);
    void record(TraceEvent event);  // with `mutex_` held
    // An operation that is over at once: recorded (unless refused), then the pause.
    void record_operation(TraceEvent event);
    // A glide to `event.to` in `duration` seconds, then the button operation `event` names.
    void glide_then_button(TraceEvent event, double duration);
    bool record_key(TraceEvent::Op op, std::string_view name);

    const Size screen_;
    Point pointer_;
    std::set<std::string> held_keys_;
    std::set<MouseButton> held_buttons_;
    std::vector<TraceEvent> events_;
    Sink sink_;
};

}  // namespace pemiko
