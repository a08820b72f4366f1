/*
 * Checks that point_between interpolates between two points without overflow, even from INT_MAX to
 * INT_MIN, where the difference does not fit in an int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/common/device_input_synth.h"

namespace pemiko {
namespace {

TEST(PointBetween, StaysExactAcrossTheWholeIntRange) {
    struct Case {
        Point from, to;
        double fraction;
        Point expected;
    };
    // Fractions 0 and 1 give the ends back exactly; 10 to 0 at 0.25 gives 7.5 and INT_MAX to
    // INT_MIN at 0.5 gives -0.5, expected as 7 and -1, so halves round down.
    const Case cases[] = {
        {{0, 0}, {100, 50}, 0.5, {50, 25}},
        {{10, 10}, {0, 0}, 0.25, {7, 7}},
        {{INT_MAX, 5}, {INT_MIN, 5}, 0.5, {-1, 5}},
        {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, 1.0, {INT_MIN, INT_MAX}},
        {{INT_MIN, 0}, {INT_MAX, 0}, 0.0, {INT_MIN, 0}},
    };
    for (const auto& c : cases) {
        const Point p = point_between(c.from, c.to, c.fraction);
        EXPECT_EQ(p, c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y << " at "
                                 << c.fraction << ": " << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace pemiko
