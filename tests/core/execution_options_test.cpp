/*
 * Checks how execution options come from the option boxes. An unticked box gives a fixed value
 * whatever number it holds, and a ticked box passes its number through. Factory settings tick all
 * three boxes.
 */
#include "core/execution_options.h"

#include <gtest/gtest.h>

#include "core/settings.h"

namespace pemiko {
namespace {

TEST(ExecutionOptions, UntickedBoxesGiveTheFixedValuesWhateverTheyHold) {
    // The boxes are read as pairs of a tick and a number, in the order pause, mouse duration, type
    // interval. With all three unticked, the result is 0.01, 0 and 0.
    ExecuteOptionBoxes boxes{false, 7.0, false, 3.0, false, 2.0};
    auto o = execution_options_from(boxes);
    EXPECT_DOUBLE_EQ(o.pause, 0.01);
    EXPECT_DOUBLE_EQ(o.mouse_duration, 0);
    EXPECT_DOUBLE_EQ(o.type_interval, 0);
    boxes.pause_checked = boxes.mouse_duration_checked = boxes.type_interval_checked = true;
    o = execution_options_from(boxes);
    EXPECT_DOUBLE_EQ(o.pause, 7.0);
    EXPECT_DOUBLE_EQ(o.mouse_duration, 3.0);
    EXPECT_DOUBLE_EQ(o.type_interval, 2.0);
}

TEST(ExecutionOptions, FactorySettingsTickEveryBox) {
    const auto o = execution_options_from(execute_option_boxes_from(factory_settings()));
    EXPECT_DOUBLE_EQ(o.pause, 1.0);
    EXPECT_DOUBLE_EQ(o.mouse_duration, 0.5);
    EXPECT_DOUBLE_EQ(o.type_interval, 0.02);
}

}  // namespace
}  // namespace pemiko
