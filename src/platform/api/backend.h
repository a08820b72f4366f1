#pragma once
// Factories of the backend chosen at build time (x11 on Linux, win32 on Windows).

#include <memory>

#include "platform/api/global_listener.h"
#include "platform/api/input_synth.h"
#include "platform/api/system_info.h"

namespace pemiko {

class Clock;

// Throws std::runtime_error with a message for the user when the display cannot be used.
std::unique_ptr<InputSynth> make_input_synth(Clock& clock);
std::unique_ptr<GlobalListener> make_global_listener();
std::unique_ptr<SystemInfo> make_system_info();

// Releases every key and button that the system's synthetic input still holds down, such as
// those of a run that was killed before it could let go. Returns how many it released. Throws
// std::runtime_error with a message for the user when the display cannot be used.
int release_synthetic_input();

}  // namespace pemiko
