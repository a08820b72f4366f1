#pragma once
// A text field of another window on the desktop, for replays to type into: a plain Win32 edit
// control in a top-level window of its own thread, so it reads its input while the test waits.

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace pemiko::testing {

class DesktopTextField {
public:
    // Opens the window at (x, y) and gives it the keyboard focus.
    DesktopTextField(int x = 100, int y = 100, int width = 600, int height = 200);
    ~DesktopTextField();
    DesktopTextField(const DesktopTextField&) = delete;
    DesktopTextField& operator=(const DesktopTextField&) = delete;

    std::string text() const;

private:
    void run(int x, int y, int width, int height);

    // Set by the field's thread: declared before the thread, so that they are initialised before
    // it starts and cannot overwrite what it has set.
    std::atomic<DWORD> thread_id_{0};
    std::atomic<HWND> edit_{nullptr};
    std::thread thread_;
};

}  // namespace pemiko::testing
