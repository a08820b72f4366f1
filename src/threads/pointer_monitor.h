#pragma once
// Watches the pointer and the keyboard for the mouse monitor. It owns the platform listener, whose
// own thread delivers the events: every pointer movement, button press and Control press leaves
// through `sink` on that thread, in the order the events happened; the receiver hands them to its
// own thread and decides what a freeze does.

#include <functional>
#include <memory>

#include "core/mouse_monitor_text.h"
#include "platform/api/global_listener.h"
#include "platform/api/input_synth.h"

namespace pemiko {

struct MonitorPosition {
    int x = 0;
    int y = 0;
    Freeze freeze = Freeze::None;
    bool operator==(const MonitorPosition&) const = default;
};

class PointerMonitor {
public:
    using Sink = std::function<void(const MonitorPosition&)>;

    // `pointer` answers where the pointer is when a Control key is pressed.
    PointerMonitor(std::unique_ptr<GlobalListener> listener, std::unique_ptr<InputSynth> pointer, Sink sink);
    ~PointerMonitor();
    PointerMonitor(const PointerMonitor&) = delete;
    PointerMonitor& operator=(const PointerMonitor&) = delete;

    // Starts listening; throws std::runtime_error when the desktop cannot be watched.
    void start();
    // Stops listening; after it returns the sink is not called any more. Safe to call twice.
    void abort();

private:
    std::unique_ptr<GlobalListener> listener_;
    std::unique_ptr<InputSynth> pointer_;
    Sink sink_;
};

}  // namespace pemiko
