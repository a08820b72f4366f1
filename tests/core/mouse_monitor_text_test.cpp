/*
 * Tests the text shown by a mouse position monitor: the coordinate string, an axis label whose
 * spacing follows that string, and a tracker that rebuilds the label only when needed. It also
 * tests parsing and checking of the setting that says what freezes the display.
 */
#include "core/mouse_monitor_text.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

TEST(MouseMonitorText, CoordinatesAndTheirAxisLabel) {
    struct Case {
        long long x, y;
        std::string coords, label;
    };
    // The label's padding widens with the digits and with a minus sign. For example, (5, 7) gets
    // "x", six spaces and "y", while (1920, 1080) gets two leading spaces and twelve between.
    const std::vector<Case> cases = {
        {1920, 1080, "(1920, 1080)", "  x" + std::string(12, ' ') + "y  "},
        {5, 7, "(5, 7)", "x" + std::string(6, ' ') + "y"},
        {999, 10, "(999, 10)", " x" + std::string(9, ' ') + "y "},
        {-1280, -20, "(-1280, -20)", "  x" + std::string(12, ' ') + "y "},
        {0, 0, "(0, 0)", "x" + std::string(6, ' ') + "y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coordinate_text(c.x, c.y), c.coords);
        EXPECT_EQ(axis_label(c.x, c.y), c.label) << c.coords;
    }
}

TEST(MouseMonitorText, TheLabelIsRebuiltOnlyWhenTheTextLengthChanges) {
    AxisLabelTracker tracker;
    struct Step {
        long long x, y;
        bool rebuilt;
    };
    // label_for returns a label only when the coordinate text's length differs from the last call.
    // The first call always does, and 600 to 999 on x does not.
    const std::vector<Step> steps = {
        {500, 300, true},                       // first position
        {600, 300, false},                      // same length
        {999, 300, false},  {1000, 300, true},  // 999 -> 1000
        {1000, 99, true},   {-1000, 99, true},  // the minus sign counts
        {-2000, 98, false},
    };
    for (const Step& step : steps) {
        const auto label = tracker.label_for(step.x, step.y);
        EXPECT_EQ(label.has_value(), step.rebuilt) << coordinate_text(step.x, step.y);
        if (label) {
            EXPECT_EQ(*label, axis_label(step.x, step.y));
        }
    }
}

TEST(MouseMonitorText, FreezeTriggersFromTheSetting) {
    // Parsing ignores letter case, as the upper-case row shows.
    EXPECT_EQ(freeze_triggers("None"), (FreezeTriggers{false, false}));
    EXPECT_EQ(freeze_triggers("Click"), (FreezeTriggers{true, false}));
    EXPECT_EQ(freeze_triggers("Ctrl"), (FreezeTriggers{false, true}));
    EXPECT_EQ(freeze_triggers("Click or ctrl"), (FreezeTriggers{true, true}));
    EXPECT_EQ(freeze_triggers("CLICK OR CTRL"), (FreezeTriggers{true, true}));
}

TEST(MouseMonitorText, OnlyTheTickedTriggersFreezeAndTheRowSaysWhich) {
    const FreezeTriggers clicks{true, false}, both{true, true}, none{};
    EXPECT_TRUE(freezes(clicks, Freeze::Click));
    EXPECT_FALSE(freezes(clicks, Freeze::Ctrl));
    EXPECT_TRUE(freezes(both, Freeze::Ctrl));
    // Freeze::None never freezes, even with both triggers ticked, and its row text is empty.
    EXPECT_FALSE(freezes(both, Freeze::None));
    EXPECT_FALSE(freezes(none, Freeze::Click));
    EXPECT_EQ(freeze_text(Freeze::Click), "click");
    EXPECT_EQ(freeze_text(Freeze::Ctrl), "ctrl");
    EXPECT_EQ(freeze_text(Freeze::None), "");
}

TEST(MouseMonitorText, HistoryGreys) {
    // Only the two ends are checked: step 0 gives 0 and step 4 gives 200.
    EXPECT_EQ(history_grey(0), 0);
    EXPECT_EQ(history_grey(4), 200);
}

}  // namespace
}  // namespace pemiko
