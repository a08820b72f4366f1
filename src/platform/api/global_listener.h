#pragma once
// Global keyboard and mouse listening anywhere on the desktop. Callbacks run on a thread of
// the listener's own, in the order the events happened.

#include <functional>
#include <string>

#include "platform/api/key_event.h"

namespace pemiko {

struct ListenerCallbacks {
    // the key, true for press / false for release
    std::function<void(const ListenedKey& key, bool pressed)> on_key;
    // button name ("left", "right", "middle"), true for press, root position
    std::function<void(const std::string& button, bool pressed, int x, int y)> on_button;
    std::function<void(int x, int y)> on_move;
};

class GlobalListener {
public:
    virtual ~GlobalListener() = default;
    // Starts delivering events; throws std::runtime_error when listening is impossible.
    virtual void start(ListenerCallbacks callbacks) = 0;
    // Stops delivering; after it returns no callback runs any more. Safe to call twice.
    virtual void stop() = 0;
};

}  // namespace pemiko
