// What the record and execute control windows make of the listener's messages and of the
// execute option boxes.

#include <gtest/gtest.h>

#include "core/countdown_text.h"
#include "core/execute_option_text.h"

namespace pemiko {
namespace {

// Each control message, whether a gesture or a run outcome, has a fixed text. countdown_text
// replaces "Action" with the given verb. It then splits the shown countdown into a dark half, the
// count reached so far, and a light half, the rest of the count.
TEST(CountdownText, EachMessageGivesItsTextAndItsDarkAndGreyHalves) {
    struct Case {
        ControlMessage message;
        const char* verb;
        const char* text;
        const char* dark;
        const char* light;
    };
    const Case cases[] = {
        {Gesture::StartIn3, "Executing", "Action in 3", "Executing in 3", " 2 1"},
        {Gesture::StartIn3_2, "Executing", "Action in 3 2", "Executing in 3 2", " 1"},
        {Gesture::Start, "Recording", "Action", "Recording", ""},
        {Gesture::StopIn3, "Recording", "Stopping in 3", "Stopping in 3", " 2 1"},
        {Gesture::StopIn3_2, "Executing", "Stopping in 3 2", "Stopping in 3 2", " 1"},
        {Gesture::Stop, "Recording", "Completed!", "Completed!", ""},
        {RunOutcome::Completed, "Executing", "Completed!", "Completed!", ""},
        {RunOutcome::FailSafe, "Executing", "Failsafe triggered", "Failsafe triggered", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(message_text(c.message), c.text);
        const CountdownText text = countdown_text(c.message, c.verb);
        EXPECT_EQ(text.dark, c.dark) << c.text;
        EXPECT_EQ(text.light, c.light) << c.text;
    }
}

// gesture_after maps one to three presses to the matching countdown step. A true second argument
// picks the stopping sequence instead of the starting one.
TEST(ControlMessages, ThreePressesCountDownThenStartOrStop) {
    const Gesture starting[] = {Gesture::StartIn3, Gesture::StartIn3_2, Gesture::Start};
    const Gesture stopping[] = {Gesture::StopIn3, Gesture::StopIn3_2, Gesture::Stop};
    for (int presses = 1; presses <= 3; ++presses) {
        EXPECT_EQ(gesture_after(presses, false), starting[presses - 1]);
        EXPECT_EQ(gesture_after(presses, true), stopping[presses - 1]);
    }
}

// The accepted cases are plain decimals, including ".25" and "10.", with blanks around them
// allowed. Blank text, signs, exponents, hex, commas, units, inf and nan are all refused, so none
// of these cases yields a negative or non-finite number.
TEST(ExecuteOptionText, SecondsAreAPlainNumberOfZeroOrMore) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0.5", 0.5},          {" 2 ", 2.0},          {"0", 0.0},
        {".25", 0.25},         {"10.", 10.0},         {"", std::nullopt},
        {"   ", std::nullopt}, {"abc", std::nullopt}, {"1.5s", std::nullopt},
        {"-1", std::nullopt},  {"+1", std::nullopt},  {"1e3", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(seconds_in_option_text(text), expected) << '"' << text << '"';
}

TEST(ExecuteOptionText, ClearedBoxesUseTheDefaultsWhateverTheyHold) {
    // The fields come in pairs of box ticked and box text, for pause, mouse duration and type
    // interval in that order. With every box cleared, the texts are ignored and the defaults 0.01,
    // 0 and 0 are used.
    const ExecuteOptionsReading reading = read_execute_options({false, "junk", false, "", false, "-3"});
    ASSERT_TRUE(reading.options);
    EXPECT_DOUBLE_EQ(reading.options->pause, 0.01);
    EXPECT_DOUBLE_EQ(reading.options->mouse_duration, 0);
    EXPECT_DOUBLE_EQ(reading.options->type_interval, 0);
}

TEST(ExecuteOptionText, TickedBoxesGiveTheirNumbers) {
    // The leading blank in " 0.05" shows that blanks are accepted in a ticked box.
    const ExecuteOptionsReading reading = read_execute_options({true, "0.2", true, "1", true, " 0.05"});
    ASSERT_TRUE(reading.options) << reading.problem;
    EXPECT_DOUBLE_EQ(reading.options->pause, 0.2);
    EXPECT_DOUBLE_EQ(reading.options->mouse_duration, 1);
    EXPECT_DOUBLE_EQ(reading.options->type_interval, 0.05);
}

// Reading stops at the first ticked box whose text is unusable. In the first case pause is named,
// although mouse duration is also bad. In the second case the cleared pause box is skipped,
// although it holds "fast", and the ticked but empty mouse duration is named.
TEST(ExecuteOptionText, TheFirstUnusableTickedBoxIsNamedWithWhatToDo) {
    struct Case {
        ExecuteOptionTexts texts;
        ExecuteOptionField field;
        const char* label;
    };
    const Case cases[] = {
        {{true, "fast", true, "x", true, "1"}, ExecuteOptionField::Pause, "Pause between commands: \"fast\""},
        {{false, "fast", true, "", true, "1"},
         ExecuteOptionField::MouseDuration,
         "Mouse command duration: \"\""},
        {{true, "1", false, "x", true, "-0.1"},
         ExecuteOptionField::TypeInterval,
         "Interval between text character outputs: \"-0.1\""},
    };
    for (const Case& c : cases) {
        const ExecuteOptionsReading reading = read_execute_options(c.texts);
        EXPECT_FALSE(reading.options) << c.label;
        EXPECT_EQ(reading.field, c.field) << c.label;
        // rfind(label, 0) returns 0 only when the problem text begins with the label.
        EXPECT_EQ(reading.problem.rfind(c.label, 0), 0u) << reading.problem;
        EXPECT_NE(reading.problem.find("Enter one such as 0.5, or clear its box"), std::string::npos);
    }
}

}  // namespace
}  // namespace pemiko
