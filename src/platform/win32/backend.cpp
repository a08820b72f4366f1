#include "platform/api/backend.h"

#include <windows.h>

#include "platform/win32/global_listener.h"
#include "platform/win32/input_synth.h"
#include "platform/win32/system_info.h"

namespace pemiko {

namespace {

// Coordinates are physical pixels on every monitor, whatever its scaling, so that a recorded
// click replays at the same place.
void become_dpi_aware() {
    static const bool done = [] {
        using SetContext = BOOL(WINAPI*)(HANDLE);
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        const auto set_context = user32 ? reinterpret_cast<SetContext>(reinterpret_cast<void*>(
                                              GetProcAddress(user32, "SetProcessDpiAwarenessContext")))
                                        : nullptr;
        // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 is (HANDLE)-4 (Windows 10 1703 and later).
        if (!set_context || !set_context(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))))
            SetProcessDPIAware();
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<InputSynth> make_input_synth(Clock& clock) {
    become_dpi_aware();
    return std::make_unique<win32::Win32InputSynth>(clock);
}

std::unique_ptr<GlobalListener> make_global_listener() {
    become_dpi_aware();
    return std::make_unique<win32::Win32GlobalListener>();
}

std::unique_ptr<SystemInfo> make_system_info() {
    become_dpi_aware();
    return std::make_unique<win32::Win32SystemInfo>();
}

}  // namespace pemiko
