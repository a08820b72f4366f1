#include "platform/api/backend.h"

#include "platform/x11/global_listener.h"
#include "platform/x11/input_synth.h"
#include "platform/x11/system_info.h"

namespace pemiko {

std::unique_ptr<InputSynth> make_input_synth(Clock& clock) {
    return std::make_unique<x11::X11InputSynth>(clock);
}

std::unique_ptr<GlobalListener> make_global_listener() { return std::make_unique<x11::X11GlobalListener>(); }

std::unique_ptr<SystemInfo> make_system_info() { return std::make_unique<x11::X11SystemInfo>(); }

}  // namespace pemiko
