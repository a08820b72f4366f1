#pragma once
// The one way worker threads (listeners, runs, the mouse monitor's watcher) reach a window: each
// message is queued onto the GUI thread and handed to the window's handler there, in the order
// it was posted. Once the window closes the queue (it is going away), posting does nothing and
// reports false, and messages still on their way are dropped.

#include <wx/event.h>

#include <functional>
#include <memory>
#include <mutex>

namespace pemiko {

class WorkerQueue {
public:
    explicit WorkerQueue(wxEvtHandler* receiver);
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // A function for worker threads that hands each message to `handle` on the GUI thread. Safe to
    // call from any thread, also after the queue is gone.
    template <class Message>
    std::function<bool(const Message&)> poster(std::function<void(const Message&)> handle) const {
        return [slot = slot_, handle = std::move(handle)](const Message& message) {
            return slot->post([slot, handle, message] {
                if (slot->open()) handle(message);
            });
        };
    }
    void close();

private:
    struct Slot {
        std::mutex mutex;
        wxEvtHandler* receiver;
        bool post(std::function<void()> on_gui_thread);
        bool open();
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace pemiko
