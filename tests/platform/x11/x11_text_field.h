#pragma once
// A bare X window that reads key events through an input method into text, as a text field of
// any toolkit does, and counts button presses. It runs its own connection and thread, so it
// reads its events while the synthesiser is still typing.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace pemiko::testing {

class X11TextField {
public:
    // Opens a window at (x, y) and gives it the keyboard focus.
    X11TextField(int x = 100, int y = 100, int width = 600, int height = 200);
    ~X11TextField();
    X11TextField(const X11TextField&) = delete;
    X11TextField& operator=(const X11TextField&) = delete;

    std::string text() const;
    int button_presses() const { return button_presses_; }
    // Waits until the text holds at least `bytes` bytes or `timeout_seconds` pass.
    bool wait_for_size(std::size_t bytes, double timeout_seconds) const;
    bool wait_for_button_presses(int count, double timeout_seconds) const;
    void clear();
    // The server's time (ms) from the first key press to the last since the last clear().
    unsigned long key_press_span_ms() const;
    // Makes the window a slow reader: it spends this long on each key event before reading it.
    void set_time_per_key_event(double seconds) { time_per_key_event_ = seconds; }

private:
    void run();

    struct Impl;
    Impl* impl_;
    std::atomic<bool> stop_{false};
    std::atomic<int> button_presses_{0};
    std::atomic<double> time_per_key_event_{0};
    mutable std::mutex mutex_;
    std::string text_;
    unsigned long first_press_ = 0;  // server times of key presses, 0 when none yet
    unsigned long last_press_ = 0;
    std::thread thread_;
};

}  // namespace pemiko::testing
