#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "platform/api/backend.h"
#include "platform/x11/input_synth.h"
#include "x11_synth_fixture.h"
#include "x11_test_support.h"

namespace pemiko {
namespace {

using testing::RecordingClock;
using Lines = std::vector<std::string>;

class X11Facility : public testing::X11SynthAndListener {
protected:
    X11Facility() : X11SynthAndListener(true) {}
};

struct Operation {
    const char* name;
    std::function<void(InputSynth&)> run;
};

const Operation kOperations[] = {
    {"move_to",
     [](InputSynth& s) {
         s.move_to({50, 60}, 0);
     }},
    {"move_to with duration",
     [](InputSynth& s) {
         s.move_to({50, 60}, 0.2);
     }},
    {"click",
     [](InputSynth& s) {
         s.click({50, 60}, 0, MouseButton::Left, 1);
     }},
    {"mouse_down",
     [](InputSynth& s) {
         s.mouse_down({50, 60}, 0, MouseButton::Right);
     }},
    {"mouse_up", [](InputSynth& s) { s.mouse_up(MouseButton::Right); }},
    {"key_tap", [](InputSynth& s) { s.key_tap("a"); }},
    {"key_down", [](InputSynth& s) { s.key_down("shift"); }},
    {"key_up", [](InputSynth& s) { s.key_up("shift"); }},
    {"hotkey",
     [](InputSynth& s) {
         s.hotkey({"ctrl", "c"});
     }},
    {"type_text", [](InputSynth& s) { s.type_text("hi", 0); }},
};

TEST_F(X11Facility, EveryOperationStartedInTheCornerFailsWithoutActing) {
    synth->move_to({0, 0}, 0);  // allowed: the move started elsewhere
    EXPECT_EQ(synth->pointer_position(), (Point{0, 0}));
    log.settle();
    log.clear();
    for (const auto& op : kOperations) EXPECT_THROW(op.run(*synth), FailSafe) << op.name;
    EXPECT_EQ(log.settle(), Lines{});
    EXPECT_EQ(synth->pointer_position(), (Point{0, 0}));
}

TEST_F(X11Facility, SwitchedOffTheFailSafeLetsOperationsAct) {
    synth->move_to({0, 0}, 0);
    synth->set_fail_safe(false);
    EXPECT_FALSE(synth->fail_safe());
    EXPECT_TRUE(synth->key_tap("a"));
    synth->move_to({0, 5}, 0);
    const Lines expected = {"move 0 0", "'a' press", "'a' release", "move 0 5"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

// The facility pause follows every operation, in the injected clock's time.
TEST_F(X11Facility, PauseFollowsEachOperation) {
    synth->set_pause(0.25);
    EXPECT_DOUBLE_EQ(synth->pause(), 0.25);
    for (const auto& op : kOperations) {
        if (std::string(op.name) == "move_to with duration") continue;
        clock.sleeps.clear();
        op.run(*synth);
        EXPECT_EQ(clock.sleeps, std::vector<double>{0.25}) << op.name;
    }
    // The pause is process-wide: a second synthesiser sees it.
    RecordingClock other_clock;
    EXPECT_DOUBLE_EQ(make_input_synth(other_clock)->pause(), 0.25);
    // Unknown keys press nothing and wait nothing.
    clock.sleeps.clear();
    EXPECT_FALSE(synth->key_tap("nosuchkey"));
    EXPECT_EQ(clock.sleeps, std::vector<double>{});
}

// Stopping a run: releasing never waits, not even in the corner or with a long pause.
TEST_F(X11Facility, ReleaseNowActsInTheCornerWithoutAPause) {
    ASSERT_TRUE(synth->key_down("shift"));
    synth->mouse_down({0, 0}, 0, MouseButton::Left);
    EXPECT_EQ(synth->pointer_position(), (Point{0, 0}));
    log.wait_for(3);
    log.clear();
    synth->set_pause(1.0);
    clock.sleeps.clear();
    synth->release_now({"shift", "ctrl_r"}, {MouseButton::Left});
    EXPECT_EQ(clock.sleeps, std::vector<double>{});
    const Lines expected = {"Key.shift release", "left release 0 0"};
    EXPECT_EQ(log.wait_for(expected.size()), expected);
}

TEST_F(X11Facility, MovesWithADurationTakeManySmallStepsOverThatTime) {
    synth->move_to({100, 100}, 0);
    log.wait_for(1);
    log.clear();
    clock.sleeps.clear();
    const double start = clock.now();
    synth->move_to({400, 250}, 0.5);
    EXPECT_NEAR(clock.now() - start, 0.5, 1e-9);
    const Lines seen = log.settle();
    ASSERT_GE(seen.size(), 40u);
    EXPECT_EQ(seen.back(), "move 400 250");
    int last_x = 100, last_y = 100;
    for (const auto& line : seen) {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "move %d %d", &x, &y), 2) << line;
        EXPECT_GE(x, last_x);
        EXPECT_GE(y, last_y);
        EXPECT_LE(x - last_x, 10) << "steps are small";
        last_x = x;
        last_y = y;
    }
    EXPECT_EQ(synth->pointer_position(), (Point{400, 250}));
}

TEST_F(X11Facility, AGlideEndsAtItsTargetOnceSleepsAreCutShort) {
    // A stopped run cuts the sleeps of its clock; a glide of 30 years must not spin through its
    // billions of steps then, with the window that stops it waiting.
    SteadyClock steady;
    std::unique_ptr<InputSynth> glider = make_input_synth(steady);
    glider->move_to({100, 100}, 0);
    std::thread stopper([&steady] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        steady.cut_sleeps_short(true);
    });
    const auto before = std::chrono::steady_clock::now();
    glider->move_to({400, 250}, 1e9);
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(glider->pointer_position(), (Point{400, 250}));
}

TEST_F(X11Facility, MoveWithoutDurationJumpsAtOnce) {
    synth->move_to({100, 100}, 0);
    log.wait_for(1);
    log.clear();
    clock.sleeps.clear();
    synth->move_to({900, 700}, 0);
    EXPECT_EQ(log.settle(), Lines{"move 900 700"});
    EXPECT_EQ(clock.sleeps, std::vector<double>{0});
}

TEST_F(X11Facility, ScreenSizeIsThePrimaryDisplay) { EXPECT_EQ(synth->screen_size(), (Size{1920, 1080})); }

}  // namespace
}  // namespace pemiko
