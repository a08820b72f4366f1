#include "platform/win32/input_synth.h"

#include <algorithm>

#include "core/key_vocabulary.h"
#include "core/text_util.h"
#include "core/utf8.h"
#include "platform/api/clock.h"
#include "platform/win32/key_names.h"

namespace pemiko::win32 {

namespace {

VirtualDesktop virtual_desktop() {
    return VirtualDesktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                          std::max(1, GetSystemMetrics(SM_CXVIRTUALSCREEN)),
                          std::max(1, GetSystemMetrics(SM_CYVIRTUALSCREEN))};
}

LONG absolute_axis(int pixel, int origin, int extent) {
    const long long offset = std::clamp<long long>(static_cast<long long>(pixel) - origin, 0, extent - 1);
    // Windows maps an absolute value a back to the pixel floor(a * extent / 65536); the
    // smallest a that lands on `offset` is the ceiling of offset * 65536 / extent.
    return static_cast<LONG>((offset * 65536 + extent - 1) / extent);
}

INPUT keyboard_input(WORD vk, WORD scan, DWORD flags) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}

void send(std::vector<INPUT>& inputs) {
    if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HKL foreground_layout() {
    const HWND window = GetForegroundWindow();
    return GetKeyboardLayout(window ? GetWindowThreadProcessId(window, nullptr) : 0);
}

}  // namespace

POINT absolute_coordinates(Point p, const VirtualDesktop& desk) {
    return POINT{absolute_axis(p.x, desk.left, desk.width), absolute_axis(p.y, desk.top, desk.height)};
}

Win32InputSynth::Win32InputSynth(Clock& clock) : StrokeInputSynth(clock) {}

Win32InputSynth::~Win32InputSynth() {
    std::lock_guard lock(mutex_);
    release_all_held();
}

// ---- queries ---------------------------------------------------------------------------------

Point Win32InputSynth::query_pointer() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

Point Win32InputSynth::pointer_position() { return query_pointer(); }

Size Win32InputSynth::screen_size() {
    return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool Win32InputSynth::knows_key(std::string_view name) const {
    if (named_key_from_name(name)) return true;
    const auto chars = code_points(trim(name));
    // A character the layout has no key for is still typed, as a Unicode packet.
    return chars.size() == 1 && chars[0] >= 0x20 && chars[0] != 0x7F && chars[0] != kReplacementCharacter;
}

// ---- keys ------------------------------------------------------------------------------------

void Win32InputSynth::send_vk(WORD vk, bool down) {
    const WORD scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    DWORD flags = down ? 0 : KEYEVENTF_KEYUP;
    if (is_extended_vk(vk)) flags |= KEYEVENTF_EXTENDEDKEY;
    std::vector<INPUT> in{keyboard_input(vk, scan, flags)};
    send(in);
}

void Win32InputSynth::send_unicode(std::u16string_view units, bool down) {
    std::vector<INPUT> in;
    for (char16_t u : units)
        in.push_back(keyboard_input(0, u, KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP)));
    send(in);
}

std::optional<Stroke> Win32InputSynth::stroke_for_name(std::string_view name) {
    if (auto key = named_key_from_name(name))
        return Stroke{{}, static_cast<WORD>(windows_virtual_key(*key)), {}};
    if (!knows_key(name)) return std::nullopt;
    const char32_t ch = code_points(trim(name))[0];
    const auto units = utf16_units(ch);
    const SHORT scan =
        units.size() == 1 ? VkKeyScanExW(static_cast<WCHAR>(units[0]), foreground_layout()) : -1;
    if (scan == -1 || LOBYTE(scan) == 0xFF) return Stroke{{}, 0, units};
    Stroke s;
    const BYTE shift_state = HIBYTE(scan);
    // Ctrl+Alt together is AltGr on layouts that have it.
    if (shift_state & 1) s.modifiers.push_back(VK_SHIFT);
    if (shift_state & 2) s.modifiers.push_back(VK_CONTROL);
    if (shift_state & 4) s.modifiers.push_back(VK_MENU);
    s.vk = LOBYTE(scan);
    return s;
}

void Win32InputSynth::send_stroke(const Stroke& s, bool down) {
    if (!s.unicode.empty()) return send_unicode(s.unicode, down);
    if (down) {
        for (WORD m : s.modifiers) send_vk(m, true);
        send_vk(s.vk, true);
    } else {
        send_vk(s.vk, false);
        for (auto it = s.modifiers.rbegin(); it != s.modifiers.rend(); ++it) send_vk(*it, false);
    }
}

void Win32InputSynth::release_key_only(const Stroke& s) {
    Stroke key = s;
    key.modifiers.clear();
    send_stroke(key, false);
}

void Win32InputSynth::type_text(std::string_view utf8, double interval, const std::function<bool()>& go_on) {
    const auto chars = code_points(utf8);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i % kTypeGroup == 0) {
            if (go_on && !go_on()) break;
            std::lock_guard lock(mutex_);
            begin_operation();
        }
        const char32_t ch = chars[i];
        if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
        {
            std::lock_guard lock(mutex_);
            if (ch == U'\n' || ch == U'\r' || ch == U'\t') {
                const WORD vk = ch == U'\t' ? VK_TAB : VK_RETURN;
                send_vk(vk, true);
                send_vk(vk, false);
            } else if (ch >= 0x20 && ch != 0x7F) {
                // Unicode packets type any character, whatever the layout and the held modifiers.
                const auto units = utf16_units(ch);
                send_unicode(units, true);
                send_unicode(units, false);
            }
        }
        if (interval > 0) clock_.sleep(interval);
    }
    clock_.sleep(pause());
}

// ---- pointer ---------------------------------------------------------------------------------

void Win32InputSynth::send_move(Point p) {
    const POINT a = absolute_coordinates(p, virtual_desktop());
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = a.x;
    in.mi.dy = a.y;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    SendInput(1, &in, sizeof in);
}

void Win32InputSynth::send_button(MouseButton b, bool down) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    switch (b) {
        case MouseButton::Left:
            in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
            break;
        case MouseButton::Right:
            in.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
            break;
        case MouseButton::Middle:
            in.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
            break;
    }
    SendInput(1, &in, sizeof in);
}

}  // namespace pemiko::win32
