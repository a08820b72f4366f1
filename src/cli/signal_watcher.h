#pragma once
// Turns SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGTSTP (on Windows: Ctrl+C, Ctrl+Break and closing the console)
// into a call on a thread of its own, so that a stop can release held keys (nothing of the kind may run
// inside a signal handler). A second signal calls again and then ends the process with status 130.

#include <atomic>
#include <functional>
#include <thread>

namespace pemiko::cli {

// Blocks those signals for this thread and every thread it starts afterwards; call it
// before anything starts threads. A signal that comes before the watcher exists stays pending
// and reaches the watcher when it starts.
void block_stop_signals();

class SignalWatcher {
public:
    // Blocks the signals for the calling thread (see block_stop_signals) and waits for them.
    explicit SignalWatcher(std::function<void()> on_signal);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    bool signalled() const { return signalled_; }

private:
    friend struct ConsoleEvents;
    // Runs the callback; ends the process when it is the second signal.
    void deliver();

    std::function<void()> on_signal_;
    std::atomic<bool> signalled_{false};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace pemiko::cli
