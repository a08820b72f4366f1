#include <windows.h>

#include <mutex>

#include "cli/signal_watcher.h"

namespace pemiko::cli {

namespace {

std::mutex active_mutex;
SignalWatcher* active = nullptr;

}  // namespace

// The system calls console handlers on a thread of its own, so no signal-handler limits apply.
struct ConsoleEvents {
    static BOOL WINAPI handle(DWORD type) {
        if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && type != CTRL_CLOSE_EVENT) return FALSE;
        std::lock_guard lock(active_mutex);
        if (!active) return FALSE;
        active->deliver();
        return TRUE;
    }
};

// Console events are no signals: there is nothing to block.
void block_stop_signals() {}

SignalWatcher::SignalWatcher(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
    std::lock_guard lock(active_mutex);
    active = this;
    SetConsoleCtrlHandler(ConsoleEvents::handle, TRUE);
}

SignalWatcher::~SignalWatcher() {
    SetConsoleCtrlHandler(ConsoleEvents::handle, FALSE);
    std::lock_guard lock(active_mutex);
    active = nullptr;
}

}  // namespace pemiko::cli
