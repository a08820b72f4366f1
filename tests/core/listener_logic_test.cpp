/*
 * Tests ListenerLogic, which turns key and button events into raw recording lines and watches for
 * the three-press right Control gesture that starts and stops an action. A Rig wires the logic to
 * a virtual clock, a switchable Caps Lock flag, a movable pointer and a list that collects the
 * text of each posted gesture message. Tests drive on_key and on_button, then read recorded_lines,
 * compile_recorded, ctrls and in_action. The free function key_event_line is tested on its own
 * with a hand-built ListenerServices. The pause tests set the owner's pause option and threshold
 * text and advance the clock between keys.
 */
#include "core/listener_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/clock.h"

namespace pemiko {
namespace {

using Lines = std::vector<std::string>;

// Owner stub whose pause setting and threshold text each test can set directly; by default it
// records no pauses.
struct TestOwner : ListenerOwner {
    PauseOption option = PauseOption::NoPauses;
    std::string threshold = "";
    PauseOption pause_option() const override { return option; }
    std::string pause_threshold_text() const override { return threshold; }
};

// Key lookups shared by every test; the cases below show U'\x13' named "s" and code 186 named ";",
// while a key with no entry, such as code 999, becomes UNKNOWN-HOTKEY.
const KeyTable kTable = {{"\\x13", "s"}, {"\\t", "i"}, {"186", ";"}, {"222", "'"}};

// Short helpers that build a ListenedKey from a named key or from a character.
ListenedKey key(NamedKey named) { return ListenedKey::of(named); }
ListenedKey key(char32_t character) { return ListenedKey::of(character); }

// A listener with a virtual clock, a switchable Caps Lock and a fixed pointer.
struct Rig {
    TestOwner owner;
    VirtualClock clock;
    bool caps = false;
    Point pointer{640, 355};
    Lines posted;
    // Declared last, so owner, clock, caps, pointer and posted already exist when the constructor
    // hands them to logic. The service lambdas capture this, so a Rig must stay where it was
    // built; a copy would still point at the original.
    ListenerLogic logic;

    // Defaults to recording with pauses. The post callback stores each gesture's message text and
    // reports success by returning true.
    explicit Rig(RecordingMode mode = {.record = true, .record_pauses = true}, KeyTable table = kTable)
        : logic(owner, std::move(table),
                ListenerServices{&clock, [this] { return caps; }, [this] { return pointer; },
                                 [this](Gesture g) {
                                     posted.emplace_back(message_text(g));
                                     return true;
                                 }},
                mode) {}

    // A press followed at once by its release, with no clock time between them.
    void tap(const ListenedKey& k) {
        logic.on_key(k, true);
        logic.on_key(k, false);
    }
    // Three right Control taps, which start an action when none runs and stop it when one does.
    void gesture() {
        for (int i = 0; i < 3; ++i) tap(key(NamedKey::CtrlR));
    }
};

// One row of the key_event_line table: the key, the Caps Lock state and the expected line.
struct KeyCase {
    ListenedKey key;
    bool caps;
    const char* line;
};

TEST(ListenerKeyLine, KeysBecomeRawLines) {
    // Without Caps Lock an upper-case letter is still written lower-case. With it, letters flip to
    // upper case, while digits, named keys and code-table entries stay as they are. Left Control
    // alone gets the pointer position appended.
    const KeyCase cases[] = {
        {key(U'a'), false, "Key a press"},
        {key(U'A'), false, "Key a press"},
        {key(NamedKey::Space), false, "Key space press"},
        {key(NamedKey::ShiftR), false, "Key shift_r press"},
        {key(NamedKey::MediaVolumeUp), false, "Key media_volume_up press"},
        {key(NamedKey::BrowserBack), false, "Key UNKNOWN-HOTKEY press"},
        {key(U'\x13'), false, "Key s press"},
        {key(U'\t'), false, "Key i press"},
        {key(char32_t{0x99}), false, "Key \u0099 press"},
        {key(char32_t{0x7f}), false, "Key UNKNOWN-HOTKEY press"},
        {ListenedKey::of_code(186), false, "Key ; press"},
        {ListenedKey::of_code(999), false, "Key UNKNOWN-HOTKEY press"},
        {key(U'\\'), false, "Key \\ press"},
        {key(U'\''), false, "Key ' press"},
        {key(U'"'), false, "Key \" press"},
        {key(U'<'), false, "Key < press"},
        {key(U'ü'), false, "Key ü press"},
        {key(NamedKey::CtrlL), false, "Key ctrl_l press at (640, 355)"},
        {key(U'a'), true, "Key A press"},
        {key(U'ü'), true, "Key Ü press"},
        {key(U'1'), true, "Key 1 press"},
        {key(NamedKey::Enter), true, "Key enter press"},
        {ListenedKey::of_code(186), true, "Key ; press"},
        // Caps Lock swaps the escape too; this table has no entry for "\X13".
        {key(U'\x13'), true, "Key UNKNOWN-HOTKEY press"},
    };
    for (const auto& c : cases) {
        bool caps = c.caps;
        // Only Caps Lock and the pointer are supplied, and the clock and post callback are null,
        // so key_event_line is expected to need neither. The lambda reads the local copy caps, set
        // for each case.
        ListenerServices services{nullptr, [&] { return caps; }, [] { return Point{640, 355}; }, nullptr};
        EXPECT_EQ(key_event_line(c.key, true, kTable, services), c.line)
            << c.line << (c.caps ? " with Caps Lock" : "");
    }
}

TEST(ListenerKeyLine, LeftControlCarriesThePointerAtEachMoment) {
    Rig rig;
    rig.gesture();
    rig.logic.on_key(key(NamedKey::CtrlL), true);
    // The press was recorded at (640, 355) and the release sees (700, 20), so the position is read
    // at each event rather than once.
    rig.pointer = {700, 20};
    rig.logic.on_key(key(NamedKey::CtrlL), false);
    EXPECT_EQ(rig.logic.recorded_lines(),
              (Lines{"Key ctrl_l press at (640, 355)", "Key ctrl_l release at (700, 20)"}));
}

// The count of right Control presses survives other keys and any delay. The third press flips
// in_action and resets the count to zero. While stopping, events between the stop presses still go
// into the recording. Each press posts one countdown message.
TEST(ListenerGesture, ThreeRightControlPressesStartAndThreeStop) {
    Rig rig;
    rig.tap(key(U'x'));  // before the action: not recorded
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    EXPECT_EQ(rig.logic.ctrls(), 1);
    EXPECT_FALSE(rig.logic.in_action());
    rig.clock.sleep(60);  // no time limit between presses
    rig.logic.on_key(key(NamedKey::CtrlR), false);
    rig.tap(key(U'y'));  // other keys neither reset the count nor get recorded
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    EXPECT_TRUE(rig.logic.in_action());
    EXPECT_EQ(rig.logic.ctrls(), 0);
    rig.logic.on_key(key(NamedKey::CtrlR), false);  // the third press's release is not recorded
    rig.tap(key(U'a'));
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    EXPECT_TRUE(rig.logic.in_action());
    EXPECT_EQ(rig.logic.ctrls(), 2);
    rig.logic.on_button("left", true, 5, 6);  // between stop presses: still recorded
    rig.logic.on_button("left", false, 5, 6);
    rig.logic.on_key(key(NamedKey::CtrlR), true);
    EXPECT_FALSE(rig.logic.in_action());
    rig.tap(key(U'b'));
    // After the stop nothing more is recorded, so b and the right click are missing from the lines
    // below.
    rig.logic.on_button("right", true, 1, 1);

    EXPECT_EQ(rig.posted, (Lines{"Action in 3", "Action in 3 2", "Action", "Stopping in 3", "Stopping in 3 2",
                                 "Completed!"}));
    EXPECT_EQ(rig.logic.recorded_lines(), (Lines{"Key a press", "Key a release", "Left-mouse press at (5, 6)",
                                                 "Left-mouse release at (5, 6)"}));
    // The tap of a becomes typed text, and a press and release at one spot merge into a click.
    EXPECT_EQ(rig.logic.compile_recorded(), (Lines{"Type:a", "Left-mouse click at (5, 6)"}));
}

// Repeated start and stop gestures append to one recording instead of replacing it.
// set_in_action(false) ends the stretch, so c is dropped, and the press count is zero afterwards.
TEST(ListenerGesture, StretchesAccumulateAndOwnerCanEndTheAction) {
    Rig rig;
    rig.gesture();
    rig.tap(key(U'a'));
    rig.gesture();
    rig.gesture();
    rig.tap(key(U'b'));
    rig.logic.set_in_action(false);  // as the execute dialog does when a run ends
    rig.tap(key(U'c'));
    EXPECT_EQ(rig.logic.ctrls(), 0);
    EXPECT_EQ(rig.logic.recorded_lines(),
              (Lines{"Key a press", "Key a release", "Key b press", "Key b release"}));
    EXPECT_EQ(rig.logic.compile_recorded(), (Lines{"Type:ab"}));
}

// With RecordingMode{}, nothing is recorded, yet both gestures still post three messages each,
// giving six, and no line is stored.
TEST(ListenerGesture, WithoutRecordingTheGestureWorksAndNothingIsStored) {
    Rig rig(RecordingMode{});
    rig.gesture();
    rig.tap(key(U'a'));
    rig.logic.on_button("left", true, 1, 1);
    rig.gesture();
    EXPECT_EQ(rig.posted.size(), 6u);
    EXPECT_TRUE(rig.logic.recorded_lines().empty());
}

struct PauseCase {
    const char* name;
    PauseOption option;
    const char* threshold;
    double gap;        // seconds between the two recorded keys
    const char* wait;  // expected "Wait" line between them, or "" for none
};

// Under NoPauses every gap is ignored, and AllPausesOver05 ignores the threshold text. A gap is
// rounded to two decimals before it is compared, so 0.504 becomes 0.5 and, being equal to the
// threshold, gives no Wait. Thresholds below 0.5 act as 0.5. The first number in the text is used,
// and text with none counts as 0.5.
TEST(ListenerPauses, ThresholdRoundingAndShortestForm) {
    const PauseCase cases[] = {
        {"no pauses", PauseOption::NoPauses, "", 30.0, ""},
        {"all over 0.5", PauseOption::AllPausesOver05, "9", 0.57, "Wait 0.57"},
        {"exactly the threshold is no pause", PauseOption::AllPausesOver05, "", 0.5, ""},
        {"rounded down to the threshold", PauseOption::AllPausesOver05, "", 0.504, ""},
        {"whole seconds keep a point", PauseOption::AllPausesOver05, "", 12.0, "Wait 12.0"},
        {"threshold below 0.5 is raised", PauseOption::PausesOver, "0.2", 0.4, ""},
        {"threshold below 0.5 is raised, longer gap", PauseOption::PausesOver, "0.2", 0.6, "Wait 0.6"},
        {"5.004 rounds to 5.0", PauseOption::PausesOver, "5", 5.004, ""},
        {"5.006 rounds to 5.01", PauseOption::PausesOver, "5", 5.006, "Wait 5.01"},
        {"first number of the box", PauseOption::PausesOver, "about 2.5 s", 2.6, "Wait 2.6"},
        {"no number counts as 0.5", PauseOption::PausesOver, "sec", 0.7, "Wait 0.7"},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.owner.option = c.option;
        rig.owner.threshold = c.threshold;
        // The 100 seconds before the gesture and the 40 after it must not produce a Wait before
        // "Key a press".
        rig.clock.sleep(100);
        rig.gesture();
        rig.clock.sleep(40);  // the first line is never preceded by a pause
        rig.logic.on_key(key(U'a'), true);
        rig.clock.sleep(c.gap);
        rig.logic.on_key(key(U'b'), true);
        Lines expected = {"Key a press"};
        // An empty wait text means the case expects no Wait line.
        if (*c.wait) expected.push_back(c.wait);
        expected.push_back("Key b press");
        EXPECT_EQ(rig.logic.recorded_lines(), expected) << c.name;
    }
}

// With record_pauses false, even a 3 second gap under AllPausesOver05 leaves only the four key
// lines.
TEST(ListenerPauses, OnlyARecordingOfPausesCountsThemAndIdleTimeNeverDoes) {
    Rig other({.record = true, .record_pauses = false});
    other.owner.option = PauseOption::AllPausesOver05;
    other.gesture();
    other.tap(key(U'a'));
    other.clock.sleep(3);
    other.tap(key(U'b'));
    EXPECT_EQ(other.logic.recorded_lines().size(), 4u);

    // Here pauses are recorded, yet the gap before the stop, the 50 idle seconds between stretches
    // and the 2 seconds before the first key of the new stretch all add no Wait line.
    Rig rig;
    rig.owner.option = PauseOption::AllPausesOver05;
    rig.gesture();
    rig.tap(key(U'a'));
    rig.clock.sleep(1);
    rig.gesture();  // stop (the gap before it is no recorded line)
    rig.clock.sleep(50);
    rig.gesture();  // a second stretch
    rig.clock.sleep(2);
    rig.tap(key(U'b'));
    EXPECT_EQ(rig.logic.recorded_lines(),
              (Lines{"Key a press", "Key a release", "Key b press", "Key b release"}));
}

// At most two decimals, with trailing zeros dropped but one decimal always kept: 1.999 rounds to
// 2.00 and is written "2.0".
TEST(ListenerPauses, PauseTextRoundsToTwoDecimals) {
    EXPECT_EQ(pause_text(5.3), "5.3");
    EXPECT_EQ(pause_text(12.0), "12.0");
    EXPECT_EQ(pause_text(0.567), "0.57");
    EXPECT_EQ(pause_text(1.999), "2.0");
}

}  // namespace
}  // namespace pemiko
