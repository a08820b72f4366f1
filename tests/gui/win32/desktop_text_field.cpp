/*
 * Runs a plain Win32 edit control in a topmost popup window on a thread of its own, so a test can
 * type into a field outside the program while its own thread waits. The thread creates its message
 * queue, publishes its id, builds both windows, takes the foreground and focus, and then publishes
 * the edit handle before it pumps messages. The destructor posts WM_QUIT to that thread and joins
 * it. text() reads the field through messages that the field's thread answers.
 */
#include "desktop_text_field.h"

#include <chrono>
#include <string>

namespace pemiko::testing {

DesktopTextField::DesktopTextField(int x, int y, int width, int height)
    : thread_([=, this] { run(x, y, width, height); }) {
    // Waits at most five seconds for the edit handle, then returns whether or not it has been set.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!edit_ && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

DesktopTextField::~DesktopTextField() {
    while (!thread_id_) std::this_thread::yield();
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
}

void DesktopTextField::run(int x, int y, int width, int height) {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    thread_id_ = GetCurrentThreadId();
    const HWND frame = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Pemiko test field",
                                       WS_POPUP | WS_BORDER | WS_VISIBLE, x, y, width, height, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    const HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                                      width, height, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(frame);
    SetFocus(edit);
    edit_ = edit;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure, and either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(frame);
}

std::string DesktopTextField::text() const {
    // WM_GETTEXT is answered by the field's own thread.
    const HWND edit = edit_;
    const int length = static_cast<int>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    // One extra unit for the terminating null that WM_GETTEXT writes; resize drops it again.
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(edit, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(static_cast<std::size_t>(length));
    // The first call measures the UTF-8 byte count, and the second fills a buffer of exactly that
    // size.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

}  // namespace pemiko::testing
