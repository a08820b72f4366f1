// Synthesise with SendInput, observe with the low-level hooks: the whole Win32 backend end to
// end, on the wine desktop.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/api/backend.h"
#include "platform/api/clock.h"
#include "platform/listened_key_text.h"

namespace pemiko {

namespace {

using namespace std::chrono_literals;

class Win32RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        synth_ = make_input_synth(clock_);
        synth_->set_pause(0);
        synth_->set_fail_safe(true);
        synth_->move_to(Point{400, 300}, 0);
        start_listening(true);
    }

    void start_listening(bool with_mouse) {
        if (listener_) listener_->stop();
        listener_ = make_global_listener();
        ListenerCallbacks callbacks;
        callbacks.on_key = [this](const ListenedKey& key, bool pressed) {
            record(testing::listened_key_text(key) + (pressed ? " press" : " release"));
        };
        if (with_mouse) {
            callbacks.on_button = [this](const std::string& button, bool pressed, int x, int y) {
                record(button + (pressed ? " press at (" : " release at (") + std::to_string(x) + ", " +
                       std::to_string(y) + ")");
            };
            callbacks.on_move = [this](int x, int y) {
                std::lock_guard lock(mutex_);
                moves_.push_back(Point{x, y});
            };
        }
        listener_->start(callbacks);
    }

    void TearDown() override {
        listener_->stop();
        synth_->set_fail_safe(true);
    }

    void record(std::string event) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
        }
        arrived_.notify_all();
    }

    // The events seen once `count` have arrived, or after a few seconds, whichever is first.
    std::vector<std::string> events(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 5s, [&] { return events_.size() >= count; });
        auto seen = std::move(events_);
        events_.clear();
        return seen;
    }

    // Whatever arrives in a short while: for checks that nothing happens.
    std::vector<std::string> events_after_a_while() {
        std::this_thread::sleep_for(300ms);
        std::lock_guard lock(mutex_);
        auto seen = std::move(events_);
        events_.clear();
        return seen;
    }

    static void send_raw_key(WORD vk, bool down) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &in, sizeof in);
    }

    SteadyClock clock_;
    std::unique_ptr<InputSynth> synth_;
    std::unique_ptr<GlobalListener> listener_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> events_;
    std::vector<Point> moves_;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Win32RoundTrip, NamedKeysCharactersAndChords) {
    const struct {
        std::vector<std::string> chord;
        Events expected;
    } cases[] = {
        {{"a"}, {"'a' press", "'a' release"}},
        {{"enter"}, {"Key.enter press", "Key.enter release"}},
        {{"shift_r"}, {"Key.shift_r press", "Key.shift_r release"}},
        {{"pageup"}, {"Key.page_up press", "Key.page_up release"}},
        {{"f5"}, {"Key.f5 press", "Key.f5 release"}},
        {{"\\"}, {"'\\\\' press", "'\\\\' release"}},
        {{"'"}, {"\"'\" press", "\"'\" release"}},
        // A character on a shifted level brings its Shift along.
        {{"+"}, {"Key.shift press", "'+' press", "'+' release", "Key.shift release"}},
        // With Control held a letter gives its control character.
        {{"ctrl", "a"}, {"Key.ctrl_l press", "'\\x01' press", "'\\x01' release", "Key.ctrl_l release"}},
        {{"ctrl", "shift", "s"},
         {"Key.ctrl_l press", "Key.shift press", "'\\x13' press", "'\\x13' release", "Key.shift release",
          "Key.ctrl_l release"}},
    };
    for (const auto& c : cases) {
        if (c.chord.size() == 1)
            EXPECT_TRUE(synth_->key_tap(c.chord[0]));
        else
            EXPECT_TRUE(synth_->hotkey(c.chord));
        EXPECT_EQ(events(c.expected.size()), c.expected) << c.chord.front();
    }
}

TEST_F(Win32RoundTrip, KeysHeldDownAndUnknownNames) {
    EXPECT_TRUE(synth_->key_down("ctrl"));
    EXPECT_TRUE(synth_->key_tap("c"));
    EXPECT_TRUE(synth_->key_up("ctrl_l"));  // another spelling of the held key
    EXPECT_EQ(events(4),
              (Events{"Key.ctrl_l press", "'\\x03' press", "'\\x03' release", "Key.ctrl_l release"}));

    EXPECT_FALSE(synth_->key_tap("unknown-hotkey"));
    EXPECT_FALSE(synth_->knows_key("unknown-hotkey"));
    EXPECT_FALSE(synth_->hotkey({"alt", "nonsense", "f4"}));  // the known ones are still pressed
    EXPECT_EQ(events(4), (Events{"Key.alt_l press", "Key.f4 press", "Key.f4 release", "Key.alt_l release"}));
}

TEST_F(Win32RoundTrip, KeypadDigitsAsTheirCharactersAndKeysWithoutANameByCode) {
    const struct {
        WORD vk;
        const char* form;
    } cases[] = {
        {VK_NUMPAD0, "'0'"},        {VK_NUMPAD7, "'7'"}, {VK_DECIMAL, "'.'"},
        {VK_BROWSER_BACK, "<166>"}, {VK_F13, "Key.f13"}, {VK_RCONTROL, "Key.ctrl_r"},
    };
    for (const auto& c : cases) {
        send_raw_key(c.vk, true);
        send_raw_key(c.vk, false);
        EXPECT_EQ(events(2), (Events{std::string(c.form) + " press", std::string(c.form) + " release"}))
            << c.vk;
    }
}

TEST_F(Win32RoundTrip, TypesEveryUnicodeCharacter) {
    // é, the euro sign, a CJK character, an emoji beyond the basic plane, a line break.
    synth_->type_text("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5\xF0\x9F\x98\x80\nZ", 0);
    EXPECT_EQ(events(12), (Events{"'\xC3\xA9' press", "'\xC3\xA9' release", "'\xE2\x82\xAC' press",
                                  "'\xE2\x82\xAC' release", "'\xE6\x97\xA5' press", "'\xE6\x97\xA5' release",
                                  "'\xF0\x9F\x98\x80' press", "'\xF0\x9F\x98\x80' release", "Key.enter press",
                                  "Key.enter release", "'Z' press", "'Z' release"}));
}

TEST_F(Win32RoundTrip, ButtonsAtThePointer) {
    synth_->click(Point{300, 200}, 0, MouseButton::Left, 1);
    synth_->click(Point{300, 200}, 0, MouseButton::Right, 2);
    synth_->mouse_down(Point{300, 200}, 0, MouseButton::Middle);
    synth_->move_to(Point{310, 220}, 0);
    synth_->mouse_up(MouseButton::Middle);
    EXPECT_EQ(events(8), (Events{"left press at (300, 200)", "left release at (300, 200)",
                                 "right press at (300, 200)", "right release at (300, 200)",
                                 "right press at (300, 200)", "right release at (300, 200)",
                                 "middle press at (300, 200)", "middle release at (310, 220)"}));
}

TEST_F(Win32RoundTrip, MovesOverADurationEndOnTheTarget) {
    {
        std::lock_guard lock(mutex_);
        moves_.clear();
    }
    // (The pointer's own position is checked with a keyboard-only listener, in the fail-safe
    // test: under wine it springs back while a mouse hook of this process is installed.)
    synth_->move_to(Point{700, 500}, 0.1);
    std::this_thread::sleep_for(200ms);
    std::lock_guard lock(mutex_);
    ASSERT_GE(moves_.size(), 5u) << "a move with a duration goes in steps";
    EXPECT_EQ(moves_.back(), (Point{700, 500}));
    for (std::size_t i = 1; i < moves_.size(); ++i) {
        EXPECT_GE(moves_[i].x, moves_[i - 1].x);  // straight towards the target
        EXPECT_GE(moves_[i].y, moves_[i - 1].y);
    }
}

// Keyboard only, as while a workflow runs. (Under wine, a pointer moved while a low-level mouse
// hook of the same process is installed springs back to where it was; Windows keeps it.)
TEST_F(Win32RoundTrip, FailSafeInTheUpperLeftCorner) {
    start_listening(false);
    synth_->move_to(Point{0, 0}, 0);
    EXPECT_THROW(synth_->key_tap("a"), FailSafe);
    EXPECT_THROW(synth_->type_text("abc", 0), FailSafe);
    EXPECT_THROW(synth_->hotkey({"ctrl", "a"}), FailSafe);
    EXPECT_THROW(synth_->click(Point{0, 0}, 0, MouseButton::Left, 1), FailSafe);
    EXPECT_THROW(synth_->move_to(Point{50, 50}, 0), FailSafe);
    EXPECT_EQ(events_after_a_while(), Events{}) << "nothing acts once the fail-safe fires";
    EXPECT_EQ(synth_->pointer_position(), (Point{0, 0}));

    synth_->set_fail_safe(false);
    EXPECT_TRUE(synth_->key_tap("a"));
    EXPECT_EQ(events(2), (Events{"'a' press", "'a' release"}));
    synth_->move_to(Point{50, 50}, 0);
    EXPECT_EQ(synth_->pointer_position(), (Point{50, 50}));
}

TEST_F(Win32RoundTrip, ACallbackCanStopItsListener) {
    listener_->stop();
    listener_->stop();  // twice is harmless
    auto listener = make_global_listener();
    std::atomic<int> calls{0};
    ListenerCallbacks callbacks;
    callbacks.on_key = [&](const ListenedKey&, bool) {
        ++calls;
        listener->stop();
    };
    listener->start(callbacks);
    synth_->key_tap("a");
    for (int i = 0; i < 250 && calls == 0; ++i) std::this_thread::sleep_for(20ms);
    synth_->key_tap("b");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(calls, 1) << "no callback after stop, not even the release of the same key";

    listener->start(callbacks);  // a stopped listener starts afresh
    synth_->key_tap("c");
    for (int i = 0; i < 250 && calls == 1; ++i) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(calls, 2);
}

TEST_F(Win32RoundTrip, FacilityPauseGoesThroughTheClock) {
    VirtualClock virtual_clock;
    auto synth = make_input_synth(virtual_clock);
    synth->set_pause(0.25);
    synth->key_tap("b");
    synth->hotkey({"shift", "b"});
    synth->type_text("xyz", 0.5);  // three characters, an interval after each, then the pause
    EXPECT_DOUBLE_EQ(virtual_clock.now(), 0.25 + 0.25 + 1.5 + 0.25);
    EXPECT_DOUBLE_EQ(synth_->pause(), 0.25) << "the pause is one setting for the whole process";
    synth->set_pause(0);
    events(10);
}

}  // namespace pemiko
