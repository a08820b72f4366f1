#pragma once
// Watches the real keyboard and mouse while a record or execute control window is open: runs
// the right-Control start/stop gesture and, when recording, keeps the raw event lines and
// compiles them on abort. It owns the platform listener, whose own threads deliver the events;
// gesture steps leave through the services' `post`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/listener_logic.h"
#include "platform/api/global_listener.h"

namespace pemiko {

class GestureListener {
public:
    struct Options {
        bool listen_to_key = true;
        bool listen_to_mouse = true;
        RecordingMode recording;
    };

    // Reads the key table from `data_directory` now; throws std::filesystem::filesystem_error
    // when it is missing (after writing one line to standard output).
    GestureListener(const ListenerOwner& owner, std::unique_ptr<GlobalListener> listener,
                    ListenerServices services, const std::string& data_directory, Options options);
    ~GestureListener();

    GestureListener(const GestureListener&) = delete;
    GestureListener& operator=(const GestureListener&) = delete;

    // Starts listening; throws std::runtime_error when the desktop cannot be watched. Call once.
    void start();

    // Stops listening. When recording, gives the workflow lines compiled from every line
    // recorded so far (the same each time it is called); otherwise nothing.
    std::optional<std::vector<std::string>> abort();

    bool in_action() const { return logic_.in_action(); }
    void set_in_action(bool value) { logic_.set_in_action(value); }
    // The raw lines recorded so far, in arrival order.
    std::vector<std::string> recorded_lines() const { return logic_.recorded_lines(); }

private:
    const Options options_;
    ListenerLogic logic_;
    std::unique_ptr<GlobalListener> listener_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace pemiko
