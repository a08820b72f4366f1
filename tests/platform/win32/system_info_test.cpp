#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/api/backend.h"
#include "platform/api/clock.h"

namespace pemiko {

namespace {

// The test screen's size, "1920x1080", as scripts/test-windows sets it.
Size test_screen() {
    const char* text = std::getenv("PEMIKO_TEST_SCREEN");
    Size s{1920, 1080};
    if (text) std::sscanf(text, "%dx%d", &s.width, &s.height);
    return s;
}

void put_on_clipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* units = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = 0;
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

}  // namespace

TEST(Win32SystemInfo, DisplaysAndScreenSize) {
    const Size screen = test_screen();
    auto info = make_system_info();
    EXPECT_EQ(info->displays(), (std::vector<DisplayRect>{{0, 0, screen.width, screen.height}}));
    VirtualClock clock;
    EXPECT_EQ(make_input_synth(clock)->screen_size(), screen);
    EXPECT_EQ(info->os_name(), "Windows");
}

TEST(Win32SystemInfo, ClipboardTextAsUtf8) {
    auto info = make_system_info();
    put_on_clipboard(u"h\u00e9llo \U0001F600\r\nline two");
    EXPECT_EQ(info->clipboard_text(), "h\xC3\xA9llo \xF0\x9F\x98\x80\r\nline two");

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(info->clipboard_text(), std::nullopt);
}

TEST(Win32SystemInfo, CapsLockFollowsTheKey) {
    VirtualClock clock;
    auto synth = make_input_synth(clock);
    synth->set_pause(0);
    synth->move_to(Point{400, 300}, 0);
    auto info = make_system_info();
    const bool before = info->caps_lock_on();
    ASSERT_TRUE(synth->key_tap("caps_lock"));
    EXPECT_NE(info->caps_lock_on(), before);
    ASSERT_TRUE(synth->key_tap("capslock"));
    EXPECT_EQ(info->caps_lock_on(), before);
}

TEST(Win32SystemInfo, HardwareAddressFitsInFortyEightBits) {
    EXPECT_LT(make_system_info()->hardware_address(), 1ull << 48);
}

}  // namespace pemiko
