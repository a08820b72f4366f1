// Platform factories for a tree without an input backend (see src/CMakeLists.txt): the
// command-line front end links, and commands that need the desktop say why they cannot run.

#include <stdexcept>

#include "platform/api/backend.h"

namespace pemiko {

namespace {
[[noreturn]] void no_backend() {
    throw std::runtime_error("this build has no keyboard and mouse backend; rebuild with the X11 backend");
}
}  // namespace

std::unique_ptr<InputSynth> make_input_synth(Clock&) { no_backend(); }
std::unique_ptr<GlobalListener> make_global_listener() { no_backend(); }
std::unique_ptr<SystemInfo> make_system_info() { no_backend(); }

}  // namespace pemiko
