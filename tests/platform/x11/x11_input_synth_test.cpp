#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/api/backend.h"
#include "x11_synth_fixture.h"
#include "x11_test_support.h"

// clang-format off
// Xlib's macros (None, Bool, Status) clash with GoogleTest's names: include it last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;

class X11Input : public testing::X11SynthAndListener {
};

TEST_F(X11Input, NamedKeysReachTheListenerInTheirTextForms) {
    struct Case {
        const char* name;
        const char* seen;
    };
    const Case cases[] = {
        {"space", "Key.space"},
        {"enter", "Key.enter"},
        {"tab", "Key.tab"},
        {"backspace", "Key.backspace"},
        {"esc", "Key.esc"},
        {"del", "Key.delete"},
        {"pageup", "Key.page_up"},
        {"page_down", "Key.page_down"},
        {"home", "Key.home"},
        {"left", "Key.left"},
        {"shift", "Key.shift"},
        {"shift_r", "Key.shift_r"},
        {"ctrl", "Key.ctrl_l"},
        {"ctrl_r", "Key.ctrl_r"},
        {"alt", "Key.alt_l"},
        {"alt_gr", "Key.alt_gr"},
        {"win", "Key.cmd"},
        {"f1", "Key.f1"},
        {"F12", "Key.f12"},
        {"prntscrn", "Key.print_screen"},
        {"scrolllock", "Key.scroll_lock"},
        {"insert", "Key.insert"},
        {"playpause", "Key.media_play_pause"},
        {"nexttrack", "Key.media_next"},
        {"volumeup", "Key.media_volume_up"},
        {"volumeup ", "Key.media_volume_up"},
        {"volumemute", "Key.media_volume_mute"},
        {"browserback", "<166>"},
        {"a", "'a'"},
        {"7", "'7'"},
    };
    Lines expected;
    for (const auto& c : cases) {
        EXPECT_TRUE(synth->knows_key(c.name)) << c.name;
        EXPECT_TRUE(synth->key_tap(c.name)) << c.name;
        expected.push_back(std::string(c.seen) + " press");
        expected.push_back(std::string(c.seen) + " release");
    }
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

TEST_F(X11Input, UnknownKeyNamesPressNothing) {
    for (const char* name : {"nosuchkey", "", "ab", "ctrl+c"}) {
        EXPECT_FALSE(synth->knows_key(name)) << name;
        EXPECT_FALSE(synth->key_tap(name)) << name;
        EXPECT_FALSE(synth->key_down(name)) << name;
        EXPECT_FALSE(synth->key_up(name)) << name;
    }
    EXPECT_EQ(log.settle(), Lines{});
}

TEST_F(X11Input, CharactersUseTheirLevelAndQuoting) {
    synth->type_text("aA\\'\"+€", 0);
    const Lines expected = {
        "'a' press",         "'a' release",  "Key.shift press",   "'A' press",         "'A' release",
        "Key.shift release", "'\\\\' press", "'\\\\' release",    "\"'\" press",       "\"'\" release",
        "Key.shift press",   "'\"' press",   "'\"' release",      "Key.shift release", "Key.shift press",
        "'+' press",         "'+' release",  "Key.shift release", "'€' press",         "'€' release",
    };
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

TEST_F(X11Input, CapsLockIsNotAppliedToTheReportedCharacter) {
    ASSERT_TRUE(synth->key_tap("capslock"));
    ASSERT_TRUE(synth->key_tap("q"));
    ASSERT_TRUE(synth->key_tap("capslock"));
    const Lines expected = {"Key.caps_lock press", "Key.caps_lock release", "'q' press",
                            "'q' release",         "Key.caps_lock press",   "Key.caps_lock release"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

// The keypad reports virtual-key codes with Num Lock on and named keys without it.
TEST_F(X11Input, KeypadKeysFollowNumLock) {
    Display* d = XOpenDisplay(nullptr);
    auto tap = [&](KeySym sym) {
        const KeyCode kc = XKeysymToKeycode(d, sym);
        ASSERT_NE(kc, 0);
        XTestFakeKeyEvent(d, kc, True, CurrentTime);
        XTestFakeKeyEvent(d, kc, False, CurrentTime);
        XSync(d, False);
    };
    ASSERT_TRUE(synth->key_tap("numlock"));
    tap(XK_KP_7);
    tap(XK_KP_0);
    tap(XK_KP_Decimal);
    tap(XK_KP_Add);
    ASSERT_TRUE(synth->key_tap("numlock"));
    tap(XK_KP_7);
    XCloseDisplay(d);
    const Lines expected = {
        "Key.num_lock press", "Key.num_lock release", "'7' press",          "'7' release",
        "'0' press",          "'0' release",          "'.' press",          "'.' release",
        "'+' press",          "'+' release",          "Key.num_lock press", "Key.num_lock release",
        "Key.home press",     "Key.home release"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

// A key remapped while listening is read with its new symbols, AltGr levels included.
TEST_F(X11Input, ListenerFollowsRemappedKeysAndAltGrLevels) {
    Display* d = XOpenDisplay(nullptr);
    const KeyCode altgr = XKeysymToKeycode(d, XK_ISO_Level3_Shift);
    ASSERT_NE(altgr, 0) << "the test keymap has no AltGr key";
    int min_kc, max_kc;
    XDisplayKeycodes(d, &min_kc, &max_kc);
    const int kc = max_kc - 1;
    KeySym syms[6] = {XK_q, XK_Q, NoSymbol, NoSymbol, XK_ae, XK_AE};
    XChangeKeyboardMapping(d, kc, 6, syms, 1);
    auto press = [&](int code, bool down) { XTestFakeKeyEvent(d, code, down, CurrentTime); };
    press(kc, true), press(kc, false);
    press(altgr, true), press(kc, true), press(kc, false), press(altgr, false);
    KeySym none[1] = {NoSymbol};
    XChangeKeyboardMapping(d, kc, 1, none, 1);
    press(kc, true), press(kc, false);
    XSync(d, False);
    XCloseDisplay(d);
    const Lines expected = {"'q' press",   "'q' release",        "Key.alt_gr press", "'æ' press",
                            "'æ' release", "Key.alt_gr release", "<0> press",        "<0> release"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

TEST_F(X11Input, ChordsPressInOrderAndReleaseInReverse) {
    EXPECT_TRUE(synth->hotkey({"ctrl", "shift", "s"}));
    EXPECT_FALSE(synth->hotkey({"alt", "nosuchkey", "f4"}));
    const Lines expected = {
        "Key.ctrl_l press",   "Key.shift press", "'S' press",    "'S' release",    "Key.shift release",
        "Key.ctrl_l release", "Key.alt_l press", "Key.f4 press", "Key.f4 release", "Key.alt_l release",
    };
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

TEST_F(X11Input, HeldKeysStayDownUntilReleased) {
    ASSERT_TRUE(synth->key_down("shift"));
    ASSERT_TRUE(synth->key_down("ctrl_r"));
    synth->type_text("x", 0);
    ASSERT_TRUE(synth->key_up("ctrl_r"));
    ASSERT_TRUE(synth->key_up("shift"));
    // Releasing a key that is not down is harmless, as the engine's abort relies on; the server
    // reports nothing for it.
    ASSERT_TRUE(synth->key_up("del"));
    const Lines expected = {"Key.shift press", "Key.ctrl_r press",   "'X' press",
                            "'X' release",     "Key.ctrl_r release", "Key.shift release"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
    EXPECT_EQ(log.settle(), expected);
}

TEST_F(X11Input, ButtonsReportNameAndRootPositionButNotTheWheel) {
    synth->click({300, 200}, 0, MouseButton::Left, 2);
    synth->mouse_down({300, 200}, 0, MouseButton::Right);
    synth->move_to({310, 220}, 0);
    synth->mouse_up(MouseButton::Right);
    Display* d = XOpenDisplay(nullptr);
    XTestFakeButtonEvent(d, 4, True, CurrentTime);
    XTestFakeButtonEvent(d, 4, False, CurrentTime);
    XSync(d, False);
    XCloseDisplay(d);
    synth->click({310, 220}, 0, MouseButton::Middle, 1);
    const Lines expected = {"left press 300 200",   "left release 300 200",  "left press 300 200",
                            "left release 300 200", "right press 300 200",   "right release 310 220",
                            "middle press 310 220", "middle release 310 220"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
    EXPECT_EQ(log.settle(), expected);
    EXPECT_EQ(synth->pointer_position(), (Point{310, 220}));
}

TEST_F(X11Input, BurstOfFortyThousandTapsArrivesCompleteAndInOrder) {
    std::string text;
    Lines expected;
    const std::string letters = "qwertyuiopasdfghjklzxcvbnm0123456789";
    for (int i = 0; i < 40000; ++i) {
        const char c = letters[(i * 7) % letters.size()];
        text += c;
        expected.push_back(std::string("'") + c + "' press");
        expected.push_back(std::string("'") + c + "' release");
    }
    synth->type_text(text, 0);
    const Lines seen = log.wait_for(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(i, seen.size());
        if (seen[i] != expected[i]) {
            for (std::size_t k = i >= 6 ? i - 6 : 0; k < i + 6 && k < seen.size(); ++k)
                std::printf("%zu seen %s expected %s\n", k, seen[k].c_str(), expected[k].c_str());
        }
        ASSERT_EQ(seen[i], expected[i]) << "event " << i;
    }
    EXPECT_EQ(seen.size(), expected.size());
}

}  // namespace
}  // namespace pemiko
