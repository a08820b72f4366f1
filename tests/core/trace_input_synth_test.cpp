/*
 * Tests TraceInputSynth, which records TraceEvents against a VirtualClock instead of driving real
 * input. Each operation takes its duration and then the pause. Typing is sent in groups, with a
 * keep-going callback checked before each group. The fail-safe refuses the next operation once the
 * pointer rests at 0,0. Pause and fail-safe are process-wide policy shared by every synthesiser.
 * The file also checks which key names are known, and that a sink replaces the stored event list.
 */
#include "platform/trace/trace_input_synth.h"

#include <gtest/gtest.h>

#include "core/key_names.h"
#include "core/software_info.h"
#include "core/text_util.h"
#include "engine_fixture.h"
#include "platform/api/clock.h"
#include "platform/api/input_policy.h"

namespace pemiko {
namespace {

using Op = TraceEvent::Op;

TEST(TraceInputSynth, OperationsTakeTheirDurationThenTheFacilityPause) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    synth.set_pause(0.1);
    // Timeline: the move starts at 0 and takes 0.5, then the 0.1 pause, so typing starts at 0.6.
    synth.move_to({10, 20}, 0.5);
    // Text goes in groups of two characters at 0.02 each: hé at 0.6, y at 0.64, and typing ends at
    // 0.66 plus the pause.
    synth.type_text("h\xC3\xA9y", 0.02);                 // three characters, four bytes: two groups
    synth.click({30, 40}, 0.25, MouseButton::Right, 2);  // the glide and the clicks: one operation
    synth.move_to({1, 1}, -3);  // a negative duration moves at once
    synth.mouse_down({7, 8}, 0.5, MouseButton::Left);
    const auto events = synth.events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_DOUBLE_EQ(events[0].t, 0.0);
    EXPECT_DOUBLE_EQ(events[1].t, 0.6);
    EXPECT_EQ(events[1].text, "h\xC3\xA9");
    EXPECT_NEAR(events[2].t, 0.6 + 2 * 0.02, 1e-12);
    EXPECT_EQ(events[2].text, "y");
    // The click starts at 0.76. Its 0.25 glide and the 0.1 pause put the next move at 1.11.
    EXPECT_NEAR(events[3].t, 0.6 + 3 * 0.02 + 0.1, 1e-12);
    EXPECT_EQ(events[3].to, (Point{30, 40}));
    EXPECT_DOUBLE_EQ(events[3].duration, 0.25);
    EXPECT_NEAR(events[4].t, events[3].t + 0.25 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(events[4].duration, 0.0);
    EXPECT_NEAR(events[5].t, events[4].t + 0.1, 1e-12);
    EXPECT_NEAR(clock.now(), events[5].t + 0.5 + 0.1, 1e-12);
    EXPECT_EQ(synth.pointer_position(), (Point{7, 8}));
}

TEST(TraceInputSynth, TypingAsksBeforeEachGroupWhetherToGoOn) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    synth.set_pause(0.1);
    int asked = 0;
    // The callback answers yes for ab and cd, then no on its third call. That gives two events,
    // and the clock moves four characters at 0.01 plus one pause.
    synth.type_text("abcdefg", 0.01, [&] { return ++asked <= 2; });
    const auto events = synth.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].text, "cd");
    EXPECT_EQ(asked, 3);
    EXPECT_NEAR(clock.now(), 4 * 0.01 + 0.1, 1e-12) << "a stopped text still ends with the pause";
}

TEST(TraceInputSynth, FailSafeTripsOnTheOperationAfterReachingTheCorner) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    synth.move_to({0, 0}, 0.2);  // started elsewhere: allowed
    EXPECT_THROW(synth.key_tap("a"), FailSafe);
    EXPECT_THROW(synth.move_to({5, 5}, 0), FailSafe);
    // Only the first move was recorded; both refused calls left no event.
    EXPECT_EQ(synth.events().size(), 1u) << "a refused operation is not performed";
    synth.set_fail_safe(false);
    EXPECT_NO_THROW(synth.key_up("shift"));
    synth.set_fail_safe(true);
    // Moving off 0,0 lets operations run again while the fail-safe is on.
    synth.set_pointer_position({0, 1});
    EXPECT_NO_THROW(synth.key_tap("a"));
}

TEST(TraceInputSynth, PauseAndFailSafeAreTheProcesssPolicyForEverySynthesiser) {
    // The restorer puts the process policy back after the test, because these setters change it
    // for every synthesiser.
    testing::InputPolicyRestorer restorer;
    VirtualClock clock;
    TraceInputSynth run(clock);
    // other starts at 0,0, so only the shared fail-safe setting decides whether its key taps
    // throw.
    TraceInputSynth other(clock, {1920, 1080}, {0, 0});
    run.set_pause(0.3);
    EXPECT_DOUBLE_EQ(other.pause(), 0.3);
    EXPECT_DOUBLE_EQ(InputPolicy::process().pause(), 0.3);
    run.set_fail_safe(false);
    EXPECT_NO_THROW(other.key_tap("a")) << "the other synthesiser still kept its own fail-safe";
    // The key tap took no time of its own, only the shared 0.3 pause.
    EXPECT_DOUBLE_EQ(clock.now(), 0.3);
    run.set_fail_safe(true);
    EXPECT_THROW(other.key_tap("a"), FailSafe);
}

TEST(TraceInputSynth, KnowsTheKeyTablesAndTheRecorderNames) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    const auto info = SoftwareInfo::build("data/");
    for (const auto* table : {&info.special_keys, &info.function_keys, &info.media_keys, &info.alphanum_keys})
        for (const auto& name : *table) EXPECT_TRUE(synth.knows_key(to_lower(name))) << name;
    for (const char* name :
         {"ctrl", "alt", "shift", "win", "del", "esc", "space", "ctrl_l", "ctrl_r", "shift_r", "alt_gr",
          "cmd", "page_up", "print_screen", "media_volume_up", "caps_lock"})
        EXPECT_TRUE(synth.knows_key(name)) << name;
    // A known name may use any case and surrounding spaces, or be a single non-ASCII character.
    // Combinations, misspellings, control bytes, a cut-off UTF-8 sequence and a character followed
    // by more text are rejected.
    for (const char* name : {"Enter", " f24 ", "\xC3\xA9", "\xE2\x82\xAC"})
        EXPECT_TRUE(synth.knows_key(name)) << name;
    for (const char* name : {"", "ctrl + s", "entr", "key", "ab", "\x01", "\xC3", "\xC3\xA9x"})
        EXPECT_FALSE(synth.knows_key(name)) << name;
    // known_key_names must hold no duplicates.
    EXPECT_EQ(known_key_names().size(),
              std::set<std::string>(known_key_names().begin(), known_key_names().end()).size());
}

TEST(TraceInputSynth, UnknownNamesAreReportedAndHoldNothing) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    // An unknown name returns false but is still recorded, with known set to false.
    EXPECT_FALSE(synth.key_down("entr"));
    EXPECT_TRUE(synth.key_down("shift_r"));
    // One empty name makes the whole hotkey fail.
    EXPECT_FALSE(synth.hotkey({"ctrl", ""}));
    EXPECT_TRUE(synth.hotkey({"ctrl", "s"}));
    // Only shift_r is still held: the hotkey leaves no key held behind it.
    EXPECT_EQ(synth.held_keys(), (std::set<std::string>{"shift_r"}));
    const auto events = synth.events();
    EXPECT_FALSE(events[0].known);
    EXPECT_TRUE(events[1].known);
    EXPECT_FALSE(events[2].known);
    synth.mouse_down({1, 1}, 0, MouseButton::Middle);
    EXPECT_TRUE(synth.button_held(MouseButton::Middle));
    synth.mouse_up(MouseButton::Middle);
    EXPECT_FALSE(synth.button_held(MouseButton::Middle));
}

TEST(TraceInputSynth, ASinkReceivesEventsInsteadOfTheList) {
    VirtualClock clock;
    TraceInputSynth synth(clock);
    std::vector<std::string> seen;
    // With a sink set, every event goes to it, and events() stays empty.
    synth.set_sink([&](const TraceEvent& e) { seen.push_back(trace_op_name(e.op)); });
    synth.key_tap("a");
    synth.mouse_down({1, 1}, 0, MouseButton::Left);
    EXPECT_EQ(seen, (std::vector<std::string>{"key_tap", "mouse_down"}));
    EXPECT_TRUE(synth.events().empty());
}

}  // namespace
}  // namespace pemiko
