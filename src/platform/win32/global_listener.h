#pragma once
// Global listening through the low-level keyboard and mouse hooks.
//
// Windows removes a low-level hook whose callback is slow, so the hooks run on a thread of
// their own with a message loop and only copy each event into a queue. A second thread turns
// the events into keys and calls the callbacks, in order.

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/api/global_listener.h"

namespace pemiko::win32 {

struct RawInputEvent {
    enum class Kind { Key, Button, Move } kind = Kind::Key;
    bool pressed = false;
    DWORD vk = 0;
    DWORD scan = 0;
    DWORD flags = 0;
    const char* button = "";
    POINT point{};
};

// What the translating thread knows about the keyboard: the keys held so far, as seen in the
// event stream (the system's own state has moved on by the time an event is translated).
class KeyTranslator {
public:
    // The key of one key event, nothing for half a surrogate pair; updates the held keys.
    std::optional<ListenedKey> key_of(const RawInputEvent& e);

private:
    std::u32string characters_for(DWORD vk, DWORD scan);
    std::set<DWORD> held_;
    char16_t pending_high_surrogate_[2] = {0, 0};  // per direction: release, press
};

class Win32GlobalListener final : public GlobalListener {
public:
    ~Win32GlobalListener() override;
    void start(ListenerCallbacks callbacks) override;
    void stop() override;

    // Called on the hook thread.
    void enqueue(const RawInputEvent& e);

private:
    void hook_thread_main(std::promise<void>& ready);
    void delivery_thread_main();
    void join_delivery_thread();

    ListenerCallbacks callbacks_;
    std::thread hook_thread_;
    std::thread delivery_thread_;
    DWORD hook_thread_id_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<RawInputEvent> queue_;
    bool stopping_ = false;
    bool running_ = false;
};

}  // namespace pemiko::win32
