// When each operation starts, in virtual time: the start delay, the facility pause, mouse
// durations, typing intervals, Wait slices and drag durations.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace pemiko {
namespace {

using testing::EngineRun;
using Op = TraceEvent::Op;

struct Expected {
    Op op;
    double t;
};

TEST(InterpreterTiming, EveryOperationOfARepresentativeWorkflowStartsOnTime) {
    EngineRun r;  // pause 0.1, mouse duration 0.2, type interval 0.02
    const auto result = r.run({
        "Left-mouse click at (300, 531)",
        "Type:hello",
        "Wait 0.25",
        "Hotkey ctrl + s",
        "Key enter tap",
        "Mouse-move to (10, 20)",
        "Double-click at (5, 5)",
        "Left-mouse press at (100, 100)",
        "Left-mouse release at (400, 500)",
        "# a comment",
        "",
        "Triple-click at (7, 8)",
        "Key shift press",
        "Key shift release",
        "Right-mouse click at (1, 2)",
    });
    ASSERT_EQ(result, RunOutcome::Completed);
    const double p = 0.1, md = 0.2, ti = 0.02;
    const double drag = 0.5 * md + 500.0 / std::hypot(1920.0, 1080.0);  // (100,100) to (400,500)
    std::vector<Expected> expected;
    double t = 0.5;  // start delay
    auto at = [&](Op op, double busy) {
        expected.push_back({op, t});
        t += busy + p;  // the facility pause follows every operation...
    };
    at(Op::Click, md);  // the glide to the point and the click: one operation, one pause
    // ...except inside a Type line: groups of two, every character followed by one interval.
    expected.push_back({Op::Type, t});
    expected.push_back({Op::Type, t + 2 * ti});
    expected.push_back({Op::Type, t + 4 * ti});
    t += 5 * ti + p;
    t += 0.25;  // Wait: no slices below one second, the fraction in one piece
    at(Op::Hotkey, 0);
    t += p;
    at(Op::KeyTap, 0);
    t += p;
    at(Op::Move, md);
    at(Op::Click, md);
    at(Op::MouseDown, md);
    at(Op::Move, drag);  // a release: the move and the release each have their pause
    at(Op::MouseUp, 0);
    t += 0.5 * md;
    at(Op::Click, md);
    at(Op::KeyDown, 0);
    t += p;
    at(Op::KeyUp, 0);
    t += p;
    at(Op::Click, md);

    const auto events = r.synth.events();
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("operation " + std::to_string(i) + " " + trace_op_name(events[i].op));
        EXPECT_EQ(events[i].op, expected[i].op);
        EXPECT_NEAR(events[i].t, expected[i].t, 1e-9);
    }
    EXPECT_NEAR(r.clock.now(), t, 1e-9);

    EXPECT_EQ(events[0].to, (Point{300, 531}));
    EXPECT_DOUBLE_EQ(events[0].duration, md);
    EXPECT_EQ(r.typed(), (std::vector<std::string>{"he", "ll", "o"}));
    EXPECT_DOUBLE_EQ(events[1].interval, ti);
    EXPECT_EQ(events[4].keys, (std::vector<std::string>{"ctrl", "s"}));
    EXPECT_EQ(events[7].to, (Point{5, 5}));
    EXPECT_EQ(events[7].clicks, 2);
    EXPECT_EQ(events[8].to, (Point{100, 100}));
    EXPECT_NEAR(events[9].duration, drag, 1e-12);
    EXPECT_EQ(events[11].to, (Point{7, 8}));
    EXPECT_EQ(events[11].clicks, 3);
    EXPECT_EQ(events.back().to, (Point{1, 2}));
    EXPECT_EQ(events.back().button, MouseButton::Right);
    EXPECT_DOUBLE_EQ(r.synth.pause(), p) << "the facility pause is back at p after a Type line";
}

TEST(InterpreterTiming, WaitSleepsWholeSecondsInSlicesThenTheFraction) {
    struct Case {
        const char* line;
        int slices;
        double fraction;
    };
    for (const Case& c : {Case{"Wait 2.5", 40, 0.5}, Case{"Wait 0.04", 0, 0.04}, Case{"Wait 1", 20, 0},
                          Case{"Wait 3.99", 60, 0.99}, Case{"Wait", 0, 0}, Case{"Wait -2.5", 0, 0}}) {
        SCOPED_TRACE(c.line);
        EngineRun r;
        r.run({c.line});
        std::vector<double> expected{0.5};
        expected.insert(expected.end(), c.slices, 0.05);
        if (c.fraction > 0) expected.push_back(c.fraction);
        ASSERT_EQ(r.clock.sleeps.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(r.clock.sleeps[i], expected[i], 1e-9);
    }
}

TEST(InterpreterTiming, ReleaseWithoutEarlierPressDragsFromTheOrigin) {
    EngineRun r;
    r.options.mouse_duration = 1.0;
    r.run({"Left-mouse release at (300, 400)"});
    const auto events = r.synth.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].duration, 0.5 + 500.0 / std::hypot(1920.0, 1080.0), 1e-12);
    EXPECT_EQ(events[1].op, Op::MouseUp);
    // After the release: the facility pause, then half the mouse duration.
    EXPECT_NEAR(r.clock.now(), 0.5 + events[0].duration + 0.1 + 0.1 + 0.5, 1e-9);
}

TEST(InterpreterTiming, KeyLinesWaitPAfterEveryActionEvenWithoutOne) {
    EngineRun r;
    r.run({"Key enter", "Key bogus tap"});
    const auto events = r.synth.events();
    ASSERT_EQ(events.size(), 1u) << "no action word: nothing pressed";
    EXPECT_EQ(events[0].key, "bogus");
    EXPECT_FALSE(events[0].known);
    EXPECT_NEAR(events[0].t, 0.5 + 0.1, 1e-9);
    EXPECT_NEAR(r.clock.now(), 0.5 + 0.1 + 0.1 + 0.1, 1e-9);
}

}  // namespace
}  // namespace pemiko
