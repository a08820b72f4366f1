#include "platform/win32/global_listener.h"

#include <stdexcept>
#include <string>

#include "core/key_vocabulary.h"
#include "core/utf8.h"
#include "platform/win32/key_names.h"

namespace pemiko::win32 {

namespace {

// Low-level hooks run on the thread that installed them; each listener has its own.
thread_local Win32GlobalListener* hook_owner = nullptr;
thread_local bool wants_moves = false;

LRESULT CALLBACK keyboard_hook(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && hook_owner) {
        const auto* k = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        RawInputEvent e;
        e.kind = RawInputEvent::Kind::Key;
        e.pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        e.vk = k->vkCode;
        e.scan = k->scanCode;
        e.flags = k->flags;
        hook_owner->enqueue(e);
    }
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK mouse_hook(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && hook_owner) {
        const auto* m = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        RawInputEvent e;
        e.point = m->pt;
        switch (message) {
            case WM_MOUSEMOVE:
                e.kind = RawInputEvent::Kind::Move;
                break;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
                e.kind = RawInputEvent::Kind::Button;
                e.button = "left";
                break;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
                e.kind = RawInputEvent::Kind::Button;
                e.button = "right";
                break;
            case WM_MBUTTONDOWN:
            case WM_MBUTTONUP:
                e.kind = RawInputEvent::Kind::Button;
                e.button = "middle";
                break;
            default:
                return CallNextHookEx(nullptr, code, message, data);  // wheel, extra buttons
        }
        e.pressed = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
        if (e.kind != RawInputEvent::Kind::Move || wants_moves) hook_owner->enqueue(e);
    }
    return CallNextHookEx(nullptr, code, message, data);
}

bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

HKL foreground_layout() {
    const HWND window = GetForegroundWindow();
    return GetKeyboardLayout(window ? GetWindowThreadProcessId(window, nullptr) : 0);
}

}  // namespace

// ---- translation -----------------------------------------------------------------------------

std::u32string KeyTranslator::characters_for(DWORD vk, DWORD scan) {
    BYTE state[256] = {};
    for (DWORD held : held_) state[held & 0xFF] = 0x80;
    const auto either = [&](int left, int right, int generic) {
        if (state[left] || state[right]) state[generic] = 0x80;
    };
    either(VK_LSHIFT, VK_RSHIFT, VK_SHIFT);
    either(VK_LCONTROL, VK_RCONTROL, VK_CONTROL);
    either(VK_LMENU, VK_RMENU, VK_MENU);
    // Caps Lock stays out: the recorder applies it to letters itself.
    state[VK_NUMLOCK] = static_cast<BYTE>(GetKeyState(VK_NUMLOCK) & 1);
    WCHAR buffer[8] = {};
    // Flag 4 leaves the keyboard state, and so a pending dead key, as it is.
    const int n = ToUnicodeEx(vk, scan, state, buffer, 8, 4, foreground_layout());
    std::u16string units;
    if (n > 0) units.assign(buffer, buffer + std::min(n, 8));
    if (n < 0) units.assign(buffer, buffer + 1);  // a dead key: its spacing character
    const std::string utf8 = utf8_from_utf16(units);
    const auto cps = code_points(utf8);
    return std::u32string(cps.begin(), cps.end());
}

std::optional<ListenedKey> KeyTranslator::key_of(const RawInputEvent& e) {
    if (e.vk == VK_PACKET) {
        // A character typed as a Unicode packet arrives as its UTF-16 code units.
        const auto unit = static_cast<char16_t>(e.scan & 0xFFFF);
        char16_t& pending = pending_high_surrogate_[e.pressed ? 1 : 0];
        if (is_high_surrogate(unit)) {
            pending = unit;
            return std::nullopt;
        }
        std::u16string units;
        if (is_low_surrogate(unit) && pending) units += pending;
        pending = 0;
        units += unit;
        const auto cps = code_points(utf8_from_utf16(units));
        if (cps.size() != 1) return std::nullopt;
        return ListenedKey::of(static_cast<char32_t>(cps[0]));
    }
    const bool named = named_key_for_vk(e.vk).has_value();
    const ListenedKey key =
        listened_key_for_event(e.vk, named ? std::u32string{} : characters_for(e.vk, e.scan));
    if (e.pressed)
        held_.insert(e.vk);
    else
        held_.erase(e.vk);
    return key;
}

// ---- listener --------------------------------------------------------------------------------

Win32GlobalListener::~Win32GlobalListener() {
    stop();
    // Destroyed from one of its own callbacks: the thread ends when the callback returns.
    if (delivery_thread_.joinable()) delivery_thread_.detach();
}

void Win32GlobalListener::enqueue(const RawInputEvent& e) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(e);
    }
    wake_.notify_one();
}

void Win32GlobalListener::start(ListenerCallbacks callbacks) {
    if (running_) return;
    join_delivery_thread();
    callbacks_ = std::move(callbacks);
    stopping_ = false;
    queue_.clear();
    std::promise<void> ready;
    auto hooked = ready.get_future();
    hook_thread_ = std::thread([this, &ready] { hook_thread_main(ready); });
    try {
        hooked.get();
    } catch (...) {
        hook_thread_.join();
        throw;
    }
    delivery_thread_ = std::thread([this] { delivery_thread_main(); });
    running_ = true;
}

void Win32GlobalListener::hook_thread_main(std::promise<void>& ready) {
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // gives this thread its message queue
    hook_thread_id_ = GetCurrentThreadId();
    hook_owner = this;
    wants_moves = static_cast<bool>(callbacks_.on_move);
    const HINSTANCE module = GetModuleHandleW(nullptr);
    // Only the hooks somebody listens to: every hook slows the whole desktop's input down.
    const bool want_keys = static_cast<bool>(callbacks_.on_key);
    const bool want_mouse = callbacks_.on_button || callbacks_.on_move;
    HHOOK keyboard = want_keys ? SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_hook, module, 0) : nullptr;
    HHOOK mouse = want_mouse ? SetWindowsHookExW(WH_MOUSE_LL, mouse_hook, module, 0) : nullptr;
    if ((want_keys && !keyboard) || (want_mouse && !mouse)) {
        if (keyboard) UnhookWindowsHookEx(keyboard);
        if (mouse) UnhookWindowsHookEx(mouse);
        ready.set_exception(std::make_exception_ptr(std::runtime_error(
            "Cannot listen to the keyboard and mouse (error " + std::to_string(GetLastError()) +
            "). Run the program in the desktop session of the signed-in user.")));
        return;
    }
    ready.set_value();
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (keyboard) UnhookWindowsHookEx(keyboard);
    if (mouse) UnhookWindowsHookEx(mouse);
    hook_owner = nullptr;
}

void Win32GlobalListener::delivery_thread_main() {
    KeyTranslator translator;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const RawInputEvent e = queue_.front();
        queue_.pop_front();
        lock.unlock();
        switch (e.kind) {
            case RawInputEvent::Kind::Key: {
                const std::optional<ListenedKey> key = translator.key_of(e);
                if (key && callbacks_.on_key) callbacks_.on_key(*key, e.pressed);
                break;
            }
            case RawInputEvent::Kind::Button:
                if (callbacks_.on_button) callbacks_.on_button(e.button, e.pressed, e.point.x, e.point.y);
                break;
            case RawInputEvent::Kind::Move:
                if (callbacks_.on_move) callbacks_.on_move(e.point.x, e.point.y);
                break;
        }
        lock.lock();
    }
}

void Win32GlobalListener::stop() {
    if (!running_) return join_delivery_thread();
    running_ = false;
    PostThreadMessageW(hook_thread_id_, WM_QUIT, 0, 0);
    hook_thread_.join();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    join_delivery_thread();
}

void Win32GlobalListener::join_delivery_thread() {
    // Stopped from a callback, the thread cannot wait for itself; it ends when the callback
    // returns, and the next start or the destructor collects it.
    if (delivery_thread_.joinable() && delivery_thread_.get_id() != std::this_thread::get_id())
        delivery_thread_.join();
}

}  // namespace pemiko::win32
