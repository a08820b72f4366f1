/*
 * Turns listener callbacks into MonitorPosition values for the sink. Moves carry no freeze, button
 * presses freeze with Click, and Control presses freeze with Ctrl. For a Control press, the
 * position comes from the pointer synth, because key events carry no coordinates.
 */
#include "threads/pointer_monitor.h"

#include "core/recorded_key.h"

namespace pemiko {

PointerMonitor::PointerMonitor(std::unique_ptr<GlobalListener> listener, std::unique_ptr<InputSynth> pointer,
                               Sink sink)
    : listener_(std::move(listener)), pointer_(std::move(pointer)), sink_(std::move(sink)) {}

PointerMonitor::~PointerMonitor() { abort(); }

void PointerMonitor::start() {
    ListenerCallbacks callbacks;
    callbacks.on_move = [this](int x, int y) { sink_({x, y, Freeze::None}); };
    callbacks.on_button = [this](const std::string&, bool pressed, int x, int y) {
        // Button releases are ignored.
        if (pressed) sink_({x, y, Freeze::Click});
    };
    callbacks.on_key = [this](const ListenedKey& key, bool pressed) {
        if (!pressed || !is_control_key(key)) return;
        const Point at = pointer_->pointer_position();
        sink_({at.x, at.y, Freeze::Ctrl});
    };
    listener_->start(std::move(callbacks));
}

void PointerMonitor::abort() {
    // The destructor also calls this, so a null listener is checked first.
    if (listener_) listener_->stop();
}

}  // namespace pemiko
