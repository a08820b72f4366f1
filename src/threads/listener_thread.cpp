#include "threads/listener_thread.h"

namespace pemiko {

ListenerThread::ListenerThread(const ListenerOwner& owner, std::unique_ptr<GlobalListener> listener,
                               ListenerServices services, const std::string& data_directory, Options options)
    : options_(options),
      logic_(owner, read_key_table(data_directory), std::move(services), options.record),
      listener_(std::move(listener)) {}

ListenerThread::~ListenerThread() {
    if (thread_.joinable()) thread_.join();
    if (!stopped_) {
        try {
            listener_->stop();
        } catch (...) {
            // Nothing can be reported from here; the listener is being thrown away anyway.
        }
    }
}

void ListenerThread::start() {
    thread_ = std::thread([this] { run(); });
}

void ListenerThread::run() {
    logic_.reset();
    // One platform listener serves keyboard and mouse, so their events arrive in the order
    // they happened; the logic still saves under its own lock.
    ListenerCallbacks callbacks;
    if (options_.listen_to_key)
        callbacks.on_key = [this](const std::string& key, bool pressed) { logic_.on_key(key, pressed); };
    if (options_.listen_to_mouse)
        callbacks.on_button = [this](const std::string& button, bool pressed, int x, int y) {
            logic_.on_button(button, pressed, x, y);
        };
    if (!callbacks.on_key && !callbacks.on_button) return;
    try {
        listener_->start(std::move(callbacks));
    } catch (...) {
        start_error_ = std::current_exception();
    }
}

void ListenerThread::wait_until_listening() {
    if (thread_.joinable()) thread_.join();
    if (start_error_) std::rethrow_exception(start_error_);
}

std::optional<std::vector<std::string>> ListenerThread::abort() {
    if (thread_.joinable()) thread_.join();
    if (!stopped_) {
        listener_->stop();
        stopped_ = true;
    }
    if (!options_.record) return std::nullopt;
    return logic_.compile_recorded();
}

}  // namespace pemiko
