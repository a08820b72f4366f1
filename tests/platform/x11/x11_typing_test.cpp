#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/api/backend.h"
#include "platform/common/key_vocabulary.h"
#include "x11_test_support.h"
#include "x11_text_field.h"

namespace pemiko {
namespace {

using testing::RecordingClock;
using testing::X11TextField;

// Typing as the user sees it: into a focused text field that reads keys through an input method.
class X11Typing : public ::testing::Test {
protected:
    void SetUp() override {
        synth = make_input_synth(clock);
        synth->set_pause(0);
        synth->move_to({300, 200}, 0);  // over the field, away from the fail-safe corner
        field = std::make_unique<X11TextField>();
        info = make_system_info();
    }
    void TearDown() override {
        if (info && info->caps_lock_on()) synth->key_tap("capslock");
        synth->set_pause(0.1);
    }
    std::string typed(const std::string& text, double interval = 0, std::size_t expected_bytes = 0) {
        field->clear();
        synth->type_text(text, interval);
        field->wait_for_size(expected_bytes ? expected_bytes : text.size(), 10);
        return field->text();
    }

    RecordingClock clock;
    std::unique_ptr<InputSynth> synth;
    std::unique_ptr<X11TextField> field;
    std::unique_ptr<SystemInfo> info;
};

TEST_F(X11Typing, TextArrivesExactlyWhateverTheKeymapLacks) {
    const std::string texts[] = {
        "Hello, World! 0123456789 ~`!@#$%^&*()_+-={}[]|\\:;\"'<>,.?/",
        "Grüße, €5 — ½ ✓",
        "line one\nline two\ttabbed",
        "Ελληνικά кириллица 日本語 한국어 😀",
    };
    for (const auto& text : texts) EXPECT_EQ(typed(text), text);
}

TEST_F(X11Typing, CarriageReturnAndLineFeedTypeOneEnter) { EXPECT_EQ(typed("a\r\nb\rc", 0, 5), "a\nb\nc"); }

// More distinct missing characters than there are spare keycodes: keycodes are lent again, and
// every character must still arrive as itself.
TEST_F(X11Typing, ManyMissingCharactersReuseSpareKeycodesWithoutMixUps) {
    std::string text;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) text += utf8_encode(c);
    EXPECT_EQ(typed(text), text);
    // And once more, now that the keycodes carry other characters.
    EXPECT_EQ(typed(text.substr(0, 30 * 3)), text.substr(0, 30 * 3));
}

TEST_F(X11Typing, CapsLockDoesNotChangeTheTypedCase) {
    ASSERT_TRUE(synth->key_tap("capslock"));
    ASSERT_TRUE(info->caps_lock_on());
    const std::string text = "Hello WORLD abc ÄÖü Grüße";
    EXPECT_EQ(typed(text), text);
    EXPECT_TRUE(info->caps_lock_on()) << "typing must leave Caps Lock as it was";
    // A key tap is a real key press, so Caps Lock applies to it as it would by hand.
    field->clear();
    ASSERT_TRUE(synth->key_tap("a"));
    field->wait_for_size(1, 5);
    EXPECT_EQ(field->text(), "A");
}

TEST_F(X11Typing, IntervalSleepsAfterEachCharacter) {
    clock.sleeps.clear();
    EXPECT_EQ(typed("ab€", 0.05), "ab€");
    EXPECT_EQ(clock.sleeps, (std::vector<double>{0.05, 0.05, 0.05, 0}));
}

// The engine's abort releases keys on the GUI thread while the worker types.
TEST_F(X11Typing, ReleasingKeysFromAnotherThreadWhileTypingIsSafe) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "abc€"[i % 3];
    std::atomic<bool> done{false};
    std::thread releaser([&] {
        while (!done)
            for (const char* key : {"ctrl", "alt", "shift", "win", "del"}) synth->key_up(key);
    });
    synth->type_text(text, 0);
    done = true;
    releaser.join();
    field->wait_for_size(text.size(), 10);
    EXPECT_EQ(field->text(), text);
}

TEST_F(X11Typing, ClicksReachTheWindowUnderThePointer) {
    synth->move_to({320, 220}, 0);
    synth->click(MouseButton::Left, 3);
    synth->click(MouseButton::Right, 1);
    EXPECT_TRUE(field->wait_for_button_presses(4, 5));
    EXPECT_EQ(field->button_presses(), 4);
}

}  // namespace
}  // namespace pemiko
