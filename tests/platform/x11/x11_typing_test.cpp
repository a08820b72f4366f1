#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "core/key_vocabulary.h"
#include "platform/api/backend.h"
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

// A slow reader is still seconds behind when the typing ends. No keycode may change under its
// pending key events: neither when spare keycodes are lent again (the short line needs more
// than there are) nor when they are handed back.
TEST_F(X11Typing, CharactersOutsideTheMapReachASlowReaderExactly) {
    const std::u32string rare =
        U"\u00e9\u00fc\u00df\u20ac\u00a9\u221a\u672c\u2026"
        U"\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b8\u03b9\u03ba\u03bb\u03bc"
        U"\u03bd\u03be\u03bf\u03c0\u03c1\u03c3\u03c4\u03c5\u03c6\u03c7\u03c8\u03c9"
        U"\u0431\u0432\u0433\u0434\u0436\u0437\u0438\u0439\u043b\u043f\u0444\u0446"
        U"\u0447\u0448\u0449\u044a\u044b\u044c\u044d\u044e";
    ASSERT_EQ(rare.size(), 52u);
    const std::string plain = "The quick brown fox, 0123456789! ";
    std::string short_line, long_line;
    for (std::size_t i = 0; i < 400; ++i)
        short_line +=
            i % 2 ? utf8_encode(rare[(i / 2) % rare.size()]) : std::string(1, plain[i % plain.size()]);
    // The long line needs no keycode twice; the reader is seconds behind when it ends.
    for (std::size_t i = 0; i < 5000; ++i)
        long_line += i % 5 == 0 ? utf8_encode(rare[(i / 5) % 16]) : std::string(1, plain[i % plain.size()]);
    field->set_time_per_key_event(0.001);
    for (int run = 1; run <= 5; ++run) {
        for (const std::string* line : {&short_line, &long_line}) {
            SCOPED_TRACE("run " + std::to_string(run) + ", " + std::to_string(line->size()) + " bytes");
            field->clear();
            {
                // As one command-line run: the keycodes are handed back when it ends.
                RecordingClock run_clock;
                auto run_synth = make_input_synth(run_clock);
                run_synth->type_text(*line, 0);
            }
            field->wait_for_size(line->size(), 60);
            EXPECT_EQ(field->text(), *line);
        }
    }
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
    synth->click({320, 220}, 0, MouseButton::Left, 3);
    synth->click({320, 220}, 0, MouseButton::Right, 1);
    EXPECT_TRUE(field->wait_for_button_presses(4, 5));
    EXPECT_EQ(field->button_presses(), 4);
}

}  // namespace
}  // namespace pemiko
