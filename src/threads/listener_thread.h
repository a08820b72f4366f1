#pragma once
// Watches the real keyboard and mouse while a record or execute control window is open: runs
// the right-Control start/stop gesture and, when recording, keeps the raw event lines and
// compiles them on abort. Messages leave through `post` (the GUI wraps it in a ResultEvent).

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/listener_logic.h"
#include "platform/api/global_listener.h"

namespace pemiko {

class ListenerThread {
public:
    struct Options {
        bool listen_to_key = true;
        bool listen_to_mouse = true;
        bool record = false;
    };

    // Reads the key table from `data_directory` now; throws std::filesystem::filesystem_error
    // when it is missing (after writing one line to standard output).
    ListenerThread(const ListenerOwner& owner, std::unique_ptr<GlobalListener> listener,
                   ListenerServices services, const std::string& data_directory, Options options);
    ~ListenerThread();

    ListenerThread(const ListenerThread&) = delete;
    ListenerThread& operator=(const ListenerThread&) = delete;

    // Launches the thread, whose run starts listening. Call once.
    void start();
    // Waits until listening has begun; rethrows the error when it could not begin.
    void wait_until_listening();

    // Stops listening. When recording, gives the workflow lines compiled from every line
    // recorded so far (the same each time it is called); otherwise nothing.
    std::optional<std::vector<std::string>> abort();

    bool in_action() const { return logic_.in_action(); }
    void set_in_action(bool value) { logic_.set_in_action(value); }
    // The raw lines recorded so far, in arrival order.
    std::vector<std::string> recorded_lines() const { return logic_.recorded_lines(); }

private:
    void run();

    const Options options_;
    ListenerLogic logic_;
    std::unique_ptr<GlobalListener> listener_;
    std::thread thread_;
    std::exception_ptr start_error_;
    bool stopped_ = false;
};

}  // namespace pemiko
