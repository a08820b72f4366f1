#include "cli/signal_watcher.h"

#include <cstdlib>

namespace pemiko::cli {

void SignalWatcher::deliver() {
    const bool again = signalled_.exchange(true);
    if (on_signal_) on_signal_();
    if (again) std::_Exit(130);
}

}  // namespace pemiko::cli
