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

// The text cut into groups of `size` characters (UTF-8 code points); the last may be shorter.
std::vector<std::string> character_groups(std::string_view text, std::size_t size) {
    std::vector<std::string> groups;
    std::size_t start = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool boundary = i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (!boundary) continue;
        if (count == size || (i == text.size() && count > 0)) {
            groups.emplace_back(text.substr(start, i - start));
            start = i;
            count = 0;
        }
        ++count;
    }
    return groups;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TraceInputSynth::TraceInputSynth(Clock& clock, Size screen, Point pointer)
    : FramedInputSynth(clock), screen_(screen), pointer_(pointer) {}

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
    begin_operation();
    record(std::move(event));
}

void TraceInputSynth::record(TraceEvent event) {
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

void TraceInputSynth::record_operation(TraceEvent event) {
    operate([&] {
        record(std::move(event));
        return true;
    });
}

void TraceInputSynth::move_to(Point to, double duration) {
    TraceEvent e;
    e.op = TraceEvent::Op::Move;
    e.to = to;
    glide_then_button(e, duration);
}

void TraceInputSynth::glide_then_button(TraceEvent e, double duration) {
    e.duration = duration > 0 ? duration : 0;
    const Point to = e.to;
    const double glide = e.duration;
    begin(std::move(e));
    clock_.sleep(glide);
    {
        std::lock_guard lock(mutex_);
        pointer_ = to;
    }
    sleep_pause();
}

void TraceInputSynth::click(Point at, double duration, MouseButton button, int clicks) {
    TraceEvent e;
    e.op = TraceEvent::Op::Click;
    e.to = at;
    e.button = button;
    e.clicks = clicks;
    glide_then_button(e, duration);
}

void TraceInputSynth::mouse_down(Point at, double duration, MouseButton button) {
    TraceEvent e;
    e.op = TraceEvent::Op::MouseDown;
    e.to = at;
    e.button = button;
    glide_then_button(e, duration);
}

void TraceInputSynth::mouse_up(MouseButton button) {
    TraceEvent e;
    e.op = TraceEvent::Op::MouseUp;
    e.button = button;
    record_operation(std::move(e));
}

bool TraceInputSynth::record_key(TraceEvent::Op op, std::string_view name) {
    TraceEvent e;
    e.op = op;
    e.key = name;
    e.known = knows_key(name);
    const bool known = e.known;
    record_operation(std::move(e));
    return known;
}

bool TraceInputSynth::key_tap(std::string_view name) { return record_key(TraceEvent::Op::KeyTap, name); }
bool TraceInputSynth::key_down(std::string_view name) { return record_key(TraceEvent::Op::KeyDown, name); }
bool TraceInputSynth::key_up(std::string_view name) { return record_key(TraceEvent::Op::KeyUp, name); }

bool TraceInputSynth::hotkey(const std::vector<std::string>& names) {
    TraceEvent e;
    e.op = TraceEvent::Op::Hotkey;
    e.keys = names;
    for (const auto& name : names) e.known = e.known && knows_key(name);
    const bool known = e.known;
    record_operation(std::move(e));
    return known;
}

void TraceInputSynth::type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) {
    for (const auto& group : character_groups(utf8, kTypeGroup)) {
        if (go_on && !go_on()) break;
        TraceEvent e;
        e.op = TraceEvent::Op::Type;
        e.text = group;
        e.interval = interval > 0 ? interval : 0;
        begin(e);
        clock_.sleep(e.interval * static_cast<double>(utf8_length(group)));
    }
    sleep_pause();
}

void TraceInputSynth::release_now(const std::vector<std::string>& keys,
                                  const std::vector<MouseButton>& buttons) {
    std::lock_guard lock(mutex_);
    for (const auto& key : keys) {
        TraceEvent e;
        e.op = TraceEvent::Op::KeyUp;
        e.key = key;
        e.known = knows_key(key);
        record(std::move(e));
    }
    for (const auto button : buttons) {
        TraceEvent e;
        e.op = TraceEvent::Op::MouseUp;
        e.button = button;
        record(std::move(e));
    }
}

}  // namespace pemiko
