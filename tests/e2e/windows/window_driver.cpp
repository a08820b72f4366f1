// Tells the end-to-end script where the windows and controls of a running program are, as a user
// sees them, and what a text field holds; the script then clicks and types with the real pointer
// and keyboard of the X server that wine draws on.
//
//   window_driver windows                          visible top-level windows: handle, title
//   window_driver window TITLE                     the screen rectangle of the window titled TITLE*
//   window_driver control TITLE TEXT               the centre of its visible control labelled TEXT
//   window_driver text TITLE                       what the first edit control of the window holds
//   window_driver field TITLE                      the centre of that edit control
//
// TITLE matches the start of a window title. Exit status 1 when nothing matches.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes, nullptr,
                        nullptr);
    return text;
}

// A window whose program is busy answers late or never: never wait on one for long.
LRESULT ask(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, 2000, &result)) return 0;
    return static_cast<LRESULT>(result);
}

std::wstring window_text(HWND window) {
    const int length = static_cast<int>(ask(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Mnemonic markers are not part of what a user reads.
std::wstring label(HWND window) {
    std::wstring text;
    for (wchar_t c : window_text(window))
        if (c != L'&') text += c;
    return text;
}

std::vector<HWND> top_level_windows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND window_titled(const std::wstring& title) {
    for (HWND window : top_level_windows())
        if (window_text(window).rfind(title, 0) == 0) return window;
    return nullptr;
}

std::vector<HWND> visible_children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"windows") {
        for (HWND window : top_level_windows())
            std::printf("%p %s\n", static_cast<void*>(window), utf8(window_text(window)).c_str());
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_driver windows | window|text|field TITLE | control TITLE TEXT\n");
        return 2;
    }
    const HWND window = window_titled(argv[2]);
    if (!window) return 1;
    RECT rect{};
    if (command == L"window") {
        GetWindowRect(window, &rect);
        std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        return 0;
    }
    if (command == L"text" || command == L"field") {
        for (HWND child : visible_children(window)) {
            const std::wstring kind = class_of(child);
            if (kind != L"Edit" && kind != L"EDIT" && kind.rfind(L"RichEdit", 0) != 0) continue;
            if (command == L"text") {
                std::printf("%s", utf8(window_text(child)).c_str());
            } else {
                GetWindowRect(child, &rect);
                std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
            }
            return 0;
        }
        return 1;
    }
    if (command == L"control" && argc > 3) {
        const std::wstring wanted = argv[3];
        for (HWND child : visible_children(window)) {
            if (label(child) != wanted) continue;
            GetWindowRect(child, &rect);
            std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
            return 0;
        }
        return 1;
    }
    return 2;
}
