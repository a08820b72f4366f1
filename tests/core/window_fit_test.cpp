#include "core/window_fit.h"

#include <gtest/gtest.h>

namespace pemiko {

TEST(WindowFit, AWindowEndsWhollyInsideTheWorkArea) {
    // A work area below a 30-pixel panel on a 1920x1080 screen.
    const ScreenRect area{0, 30, 1920, 1050};
    struct Case {
        ScreenRect wanted;
        ScreenRect fitted;
    };
    const Case cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},     // already inside: untouched
        {{500, 100, 600, 1008}, {500, 72, 600, 1008}},    // tall: moved up, not shrunk
        {{500, 0, 600, 1200}, {500, 30, 600, 1050}},      // taller than the area: as tall as it
        {{-1290, 200, 2501, 180}, {0, 200, 1920, 180}},   // wider than the screen, starting off it
        {{1800, 1000, 300, 200}, {1620, 880, 300, 200}},  // past the lower-right corner
        {{-50, -50, 100, 100}, {0, 30, 100, 100}},        // above the panel
    };
    for (const Case& c : cases) {
        const ScreenRect got = fitted_into(c.wanted, area);
        EXPECT_EQ(got, c.fitted) << c.wanted.x << "," << c.wanted.y << " " << c.wanted.width << "x"
                                 << c.wanted.height << " gave " << got.x << "," << got.y << " " << got.width
                                 << "x" << got.height;
    }
}

TEST(WindowFit, AGuideOpensBesideItsOwnerWithoutCoveringIt) {
    const ScreenRect area{0, 0, 1920, 1080};
    struct Case {
        ScreenRect owner;
        ScreenRect placed;
    };
    const Case cases[] = {
        {{700, 300, 520, 400}, {1230, 300, 600, 500}},  // room on the right
        {{1200, 300, 520, 400}, {590, 300, 600, 500}},  // none on the right: on the left
        {{300, 700, 520, 400}, {830, 580, 600, 500}},   // low on the screen: raised into it
        // Neither side has room: the side with more, kept on the screen.
        {{500, 100, 1100, 400}, {0, 100, 600, 500}},
    };
    for (const Case& c : cases) {
        const ScreenRect got = placed_beside(c.owner, 600, 500, area);
        EXPECT_EQ(got, c.placed) << "owner at " << c.owner.x << "," << c.owner.y << " gave " << got.x << ","
                                 << got.y;
    }
}

}  // namespace pemiko
