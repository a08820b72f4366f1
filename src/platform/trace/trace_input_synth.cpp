#include "platform/trace/trace_input_synth.h"

#include "core/key_names.h"
#include "platform/api/clock.h"

namespace pemiko {

const char* trace_op_name(TraceEvent::Op op) {
    switch (op) {
        case TraceEvent::Op::Move:
            return "move";
        case TraceEvent::Op::Click:
            return "click";
        case TraceEvent::Op::MouseDown:
            return "mouse_down";
        case TraceEvent::Op::MouseUp:
            return "mouse_up";
        case TraceEvent::Op::KeyTap:
            return "key_tap";
        case TraceEvent::Op::KeyDown:
            return "key_down";
        case TraceEvent::Op::KeyUp:
            return "key_up";
        case TraceEvent::Op::Hotkey:
            return "hotkey";
        case TraceEvent::Op::Type:
            return "type";
    }
    return "";
}

const char* mouse_button_name(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return "left";
        case MouseButton::Right:
            return "right";
        case MouseButton::Middle:
            return "middle";
    }
    return "";
}

namespace {

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TraceInputSynth::TraceInputSynth(Clock& clock, Size screen, Point pointer)
    : clock_(clock), screen_(screen), pointer_(pointer) {}

void TraceInputSynth::set_sink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

std::vector<TraceEvent> TraceInputSynth::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void TraceInputSynth::clear_events() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

void TraceInputSynth::set_pointer_position(Point position) {
    std::lock_guard lock(mutex_);
    pointer_ = position;
}

Point TraceInputSynth::pointer_position() {
    std::lock_guard lock(mutex_);
    return pointer_;
}

std::set<std::string> TraceInputSynth::held_keys() const {
    std::lock_guard lock(mutex_);
    return held_keys_;
}

bool TraceInputSynth::button_held(MouseButton button) const {
    std::lock_guard lock(mutex_);
    return held_buttons_.contains(button);
}

bool TraceInputSynth::knows_key(std::string_view name) const { return is_known_key_name(name); }

void TraceInputSynth::begin(TraceEvent event) {
    std::lock_guard lock(mutex_);
    if (fail_safe_ && pointer_ == Point{0, 0}) throw FailSafe();
    event.t = clock_.now();
    switch (event.op) {
        case TraceEvent::Op::MouseDown:
            held_buttons_.insert(event.button);
            break;
        case TraceEvent::Op::MouseUp:
            held_buttons_.erase(event.button);
            break;
        case TraceEvent::Op::KeyDown:
            if (event.known) held_keys_.insert(event.key);
            break;
        case TraceEvent::Op::KeyUp:
            held_keys_.erase(event.key);
            break;
        default:
            break;
    }
    if (sink_)
        sink_(event);
    else
        events_.push_back(std::move(event));
}

void TraceInputSynth::finish(double busy_seconds) {
    clock_.sleep(busy_seconds);
    clock_.sleep(pause_);
}

void TraceInputSynth::move_to(Point to, double duration) {
    TraceEvent e;
    e.op = TraceEvent::Op::Move;
    e.to = to;
    e.duration = duration > 0 ? duration : 0;
    begin(e);
    clock_.sleep(e.duration);
    {
        std::lock_guard lock(mutex_);
        pointer_ = to;
    }
    clock_.sleep(pause_);
}

void TraceInputSynth::record_button(TraceEvent::Op op, MouseButton button, int clicks) {
    TraceEvent e;
    e.op = op;
    e.button = button;
    e.clicks = clicks;
    begin(e);
    finish(0);
}

void TraceInputSynth::click(MouseButton button, int clicks) {
    record_button(TraceEvent::Op::Click, button, clicks);
}
void TraceInputSynth::mouse_down(MouseButton button) { record_button(TraceEvent::Op::MouseDown, button); }
void TraceInputSynth::mouse_up(MouseButton button) { record_button(TraceEvent::Op::MouseUp, button); }

bool TraceInputSynth::record_key(TraceEvent::Op op, std::string_view name) {
    TraceEvent e;
    e.op = op;
    e.key = name;
    e.known = knows_key(name);
    begin(e);
    finish(0);
    return e.known;
}

bool TraceInputSynth::key_tap(std::string_view name) { return record_key(TraceEvent::Op::KeyTap, name); }
bool TraceInputSynth::key_down(std::string_view name) { return record_key(TraceEvent::Op::KeyDown, name); }
bool TraceInputSynth::key_up(std::string_view name) { return record_key(TraceEvent::Op::KeyUp, name); }

bool TraceInputSynth::hotkey(const std::vector<std::string>& names) {
    TraceEvent e;
    e.op = TraceEvent::Op::Hotkey;
    e.keys = names;
    for (const auto& name : names) e.known = e.known && knows_key(name);
    begin(e);
    finish(0);
    return e.known;
}

void TraceInputSynth::type_text(std::string_view utf8, double interval) {
    TraceEvent e;
    e.op = TraceEvent::Op::Type;
    e.text = utf8;
    e.interval = interval > 0 ? interval : 0;
    begin(e);
    finish(e.interval * static_cast<double>(utf8_length(utf8)));
}

}  // namespace pemiko
