#include "cli/signal_watcher.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

namespace pemiko::cli {

namespace {

sigset_t stop_signals() {
    sigset_t set;
    sigemptyset(&set);
    // A closed terminal, Ctrl+\ and Ctrl+Z would otherwise end or freeze the run with keys held.
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&set, sig);
    return set;
}

}  // namespace

void block_stop_signals() {
    const sigset_t set = stop_signals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalWatcher::SignalWatcher(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
    block_stop_signals();
    const sigset_t set = stop_signals();
    thread_ = std::thread([this, set] {
        // Short waits so that the watcher notices the end of the run.
        const timespec slice{0, 20'000'000};
        while (!done_) {
            if (sigtimedwait(&set, nullptr, &slice) < 0) continue;
            deliver();
        }
    });
}

SignalWatcher::~SignalWatcher() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace pemiko::cli
