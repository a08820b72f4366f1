#pragma once
// Where a window goes so that all of it is on the screen.

namespace pemiko {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// `wanted` made no larger than `area` and moved, as little as it takes, to lie wholly inside it.
ScreenRect fitted_into(ScreenRect wanted, ScreenRect area);

// Where a window of `width` by `height` goes beside `owner`, top edges level, so it covers none
// of it: on the right where the area has room, else on the left, else on the side with more room
// (then fitted into the area, covering as little as it must).
ScreenRect placed_beside(ScreenRect owner, int width, int height, ScreenRect area);

}  // namespace pemiko
