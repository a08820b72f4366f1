#include "threads/gesture_listener.h"

namespace pemiko {

GestureListener::GestureListener(const ListenerOwner& owner, std::unique_ptr<GlobalListener> listener,
                                 ListenerServices services, const std::string& data_directory,
                                 Options options)
    : options_(options),
      logic_(owner, read_key_table(data_directory), std::move(services), options.recording),
      listener_(std::move(listener)) {}

GestureListener::~GestureListener() {
    if (!started_ || stopped_) return;
    try {
        listener_->stop();
    } catch (...) {
        // Nothing can be reported from here; the listener is being thrown away anyway.
    }
}

void GestureListener::start() {
    logic_.reset();
    // One platform listener serves keyboard and mouse, so their events arrive in the order
    // they happened; the logic still saves under its own lock.
    ListenerCallbacks callbacks;
    if (options_.listen_to_key)
        callbacks.on_key = [this](const ListenedKey& key, bool pressed) { logic_.on_key(key, pressed); };
    if (options_.listen_to_mouse)
        callbacks.on_button = [this](const std::string& button, bool pressed, int x, int y) {
            logic_.on_button(button, pressed, x, y);
        };
    if (!callbacks.on_key && !callbacks.on_button) return;
    listener_->start(std::move(callbacks));
    started_ = true;
}

std::optional<std::vector<std::string>> GestureListener::abort() {
    if (started_ && !stopped_) {
        listener_->stop();
        stopped_ = true;
    }
    if (!options_.recording.record) return std::nullopt;
    return logic_.compile_recorded();
}

}  // namespace pemiko
