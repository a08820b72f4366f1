// Stopping a run: abort in the middle of a Type or Wait line, the fail-safe, Forever loops.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine_fixture.h"

namespace pemiko {
namespace {

using testing::EngineRun;
using Op = TraceEvent::Op;

// Copies out the events of one kind, keeping their order.
std::vector<TraceEvent> events_of(const std::vector<TraceEvent>& events, Op op) {
    std::vector<TraceEvent> out;
    for (const auto& e : events)
        if (e.op == op) out.push_back(e);
    return out;
}

// abort() is called before any run. It emits a KeyUp for each special key name, in the list's
// order, then one left-button MouseUp.
TEST(InterpreterStop, AbortReleasesSpecialKeysAndTheLeftButtonAtOnce) {
    EngineRun r;
    r.options.pause = 1.0;
    auto& interpreter = r.make();
    r.synth.set_pause(1.0);
    r.synth.set_pointer_position({0, 0});  // the releases must not trip the fail-safe
    interpreter.abort();
    const auto events = r.synth.events();
    const auto special = special_key_names_to_release();
    ASSERT_EQ(events.size(), special.size() + 1);
    for (std::size_t i = 0; i < special.size(); ++i) {
        EXPECT_EQ(events[i].op, Op::KeyUp);
        EXPECT_EQ(events[i].key, special[i]);
        EXPECT_TRUE(events[i].known) << special[i];
    }
    EXPECT_EQ(events.back().op, Op::MouseUp);
    EXPECT_EQ(events.back().button, MouseButton::Left);
    // The GUI thread stops runs: it never waits a facility pause, whatever the worker set it to.
    EXPECT_TRUE(r.clock.sleeps.empty());
    // The synth keeps the pause of 1.0 and the fail-safe, though no pause was slept.
    EXPECT_DOUBLE_EQ(r.synth.pause(), 1.0);
    EXPECT_TRUE(r.synth.fail_safe());
    EXPECT_FALSE(interpreter.keep_running());
    // An aborted interpreter runs nothing and posts nothing.
    EXPECT_EQ(interpreter.run({"Type:x"}), std::nullopt);
    EXPECT_TRUE(r.typed().empty());
}

TEST(InterpreterStop, AbortInTheMiddleOfTypeStopsAtTheNextGroup) {
    EngineRun r;
    r.options.type_interval = 0.1;
    r.make();
    // The run types "ab" from 0.5 to 0.7, "cd" from 0.7: stop during "cd".
    r.clock.at(0.75, [&] { r.interpreter->abort(); });
    EXPECT_EQ(r.run({"Type:abcdefgh", "Type:never"}), std::nullopt);
    EXPECT_EQ(r.typed(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_DOUBLE_EQ(r.synth.pause(), 0.1) << "the pause set to 0 for typing is restored";
}

// Slices of 0.05 run from 0.5. The abort at 1.5 skips the remaining whole-second slices, but the
// 0.5 fraction is still slept, leaving the clock at 2.0.
TEST(InterpreterStop, AbortOneSecondIntoAWaitSkipsTheSlicesButSleepsTheFraction) {
    EngineRun r;
    r.make();
    r.clock.at(1.5, [&] { r.interpreter->abort(); });
    EXPECT_EQ(r.run({"Wait 2.5", "Type:never"}), std::nullopt);
    EXPECT_TRUE(r.typed().empty());
    EXPECT_NEAR(r.clock.now(), 1.5 + 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.clock.sleeps.back(), 0.5);
}

// With no interval, each Type:a takes only the pause of 0.1. They start at 0.5, 0.6, 0.7 and 0.8,
// and the abort at 0.85 comes before the fifth.
TEST(InterpreterStop, AbortStopsLoopsWithinTheCurrentIteration) {
    EngineRun r;
    r.options.type_interval = 0;
    r.make();
    r.clock.at(0.5 + 3 * 0.1 + 0.05, [&] { r.interpreter->abort(); });
    EXPECT_EQ(r.run({"Loop multiple times 100 {", "Loop multiple times 2 {", "Type:a", "}", "}"}),
              std::nullopt);
    EXPECT_EQ(r.typed().size(), 4u);
}

// Two keys and two buttons are held when the abort lands in the Wait 5 at 2.0, and all four are
// released.
TEST(InterpreterStop, AbortReleasesKeysAndButtonsTheRunHolds) {
    EngineRun r;
    r.make();
    r.clock.at(2.0, [&] { r.interpreter->abort(); });
    r.run({"Key a press", "Key shift press", "Right-mouse press at (5, 5)", "Left-mouse press at (6, 6)",
           "Wait 5"});
    EXPECT_TRUE(r.synth.held_keys().empty());
    EXPECT_FALSE(r.synth.button_held(MouseButton::Right));
    EXPECT_FALSE(r.synth.button_held(MouseButton::Left));
}

// The move puts the pointer in the corner, and the fail-safe fires at the next operation, so "x"
// is never typed.
TEST(InterpreterStop, FailSafeStopsTheRunAtTheNextOperation) {
    EngineRun r;
    EXPECT_EQ(r.run({"Mouse-move to (0, 0)", "Type:x", "Type:never"}), RunOutcome::FailSafe);
    EXPECT_TRUE(r.typed().empty());
    EXPECT_FALSE(r.interpreter->keep_running());
}

TEST(InterpreterStop, FailSafeInTheMiddleOfTypeLeavesTheRestUntypedAndRestoresThePause) {
    EngineRun r;
    r.options.type_interval = 0.1;
    r.make();
    // The pointer reaches the corner during "cd", so the group after it trips the fail-safe.
    r.clock.at(0.75, [&] { r.synth.set_pointer_position({0, 0}); });
    EXPECT_EQ(r.run({"Type:abcdefgh"}), RunOutcome::FailSafe);
    EXPECT_EQ(r.typed(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_DOUBLE_EQ(r.synth.pause(), 0.1);
}

TEST(InterpreterStop, FailSafeStopsAWaitWithinOneSlice) {
    EngineRun r;
    r.make();
    r.clock.at(2.0, [&] { r.synth.set_pointer_position({0, 0}); });
    EXPECT_EQ(r.run({"Wait 100", "Type:never"}), RunOutcome::FailSafe);
    EXPECT_TRUE(r.typed().empty());
    // The fail-safe is checked between Wait slices, so the run ends within one slice of 2.0, not
    // at 100.5.
    EXPECT_NEAR(r.clock.now(), 2.0, 1e-6);
}

TEST(InterpreterStop, AStopDuringThePauseOfAPressReleasesTheKeyAndButton) {
    struct Case {
        const char* press;
        double stop_at;  // inside the pause that the backend sleeps after pressing
    };
    for (const auto& [press, stop_at] :
         {Case{"Key a press", 0.9}, Case{"Right-mouse press at (5, 5)", 1.9}}) {
        SCOPED_TRACE(press);
        EngineRun r;
        r.options.pause = 1.0;
        r.options.mouse_duration = 0;
        r.make();
        r.clock.at(stop_at, [&] { r.interpreter->abort(); });
        EXPECT_EQ(r.run({press, "Wait 5"}), std::nullopt);
        EXPECT_TRUE(r.synth.held_keys().empty());
        EXPECT_FALSE(r.synth.button_held(MouseButton::Right));
    }
}

TEST(InterpreterStop, ACompletedRunReleasesWhatItLeftDown) {
    EngineRun r;
    EXPECT_EQ(r.run({"Key a press", "Right-mouse press at (5, 5)", "Left-mouse press at (6, 6)"}),
              RunOutcome::Completed);
    // Release is a separate call, made after run returns Completed.
    r.interpreter->release_what_the_run_holds();
    EXPECT_TRUE(r.synth.held_keys().empty());
    EXPECT_FALSE(r.synth.button_held(MouseButton::Right));
    EXPECT_FALSE(r.synth.button_held(MouseButton::Left));
}

// With the fail-safe off, reaching the corner does not end the run.
TEST(InterpreterStop, FailSafeOffLetsTheCornerPass) {
    EngineRun r;
    r.synth.set_fail_safe(false);
    EXPECT_EQ(r.run({"Mouse-move to (0, 0)", "Type:x"}), RunOutcome::Completed);
    EXPECT_EQ(r.typed_text(), "x");
}

TEST(InterpreterStop, ForeverRepeatsUntilStopped) {
    EngineRun r;
    r.make();
    r.clock.at(10.0, [&] { r.interpreter->abort(); });
    EXPECT_EQ(r.run({"Loop forever {", "Type:a", "}", "Type:never"}), std::nullopt);
    // Each pass takes the interval plus p: 0.12 s from 0.5 on.
    EXPECT_EQ(r.typed().size(), 80u);
    EXPECT_EQ(events_of(r.synth.events(), Op::Type).back().text, "a");
}

// The body sleeps nothing, so a clock hook could never fire. A second thread calls stop() after 20
// ms of real time instead.
TEST(InterpreterStop, ForeverWithoutAnyOperationStillStopsWhenAsked) {
    EngineRun r;
    auto& interpreter = r.make();
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        interpreter.stop();
    });
    EXPECT_EQ(r.run({"Loop forever {", "# nothing", "Assign {{~x~}}=1", "}"}), std::nullopt);
    stopper.join();
    EXPECT_TRUE(r.synth.events().empty());
}

}  // namespace
}  // namespace pemiko
