/*
 * Computes on-screen window rectangles: fitted_into shrinks a rectangle to an area and clamps it
 * inside, and placed_beside chooses a side of the owner and then passes the result through
 * fitted_into.
 */
#include "core/window_fit.h"

#include <algorithm>

namespace pemiko {

ScreenRect fitted_into(ScreenRect wanted, ScreenRect area) {
    ScreenRect fitted = wanted;
    fitted.width = std::min(wanted.width, area.width);
    fitted.height = std::min(wanted.height, area.height);
    // The width is shrunk first, so the clamp's upper bound is never below area.x.
    fitted.x = std::clamp(wanted.x, area.x, area.x + area.width - fitted.width);
    fitted.y = std::clamp(wanted.y, area.y, area.y + area.height - fitted.height);
    return fitted;
}

ScreenRect placed_beside(ScreenRect owner, int width, int height, ScreenRect area) {
    constexpr int kGap = 10;
    const int room_right = area.x + area.width - (owner.x + owner.width + kGap);
    const int room_left = owner.x - kGap - area.x;
    // The right side wins when it has room, or when neither side does and it has at least as much;
    // width 400 with 300 on the right and 200 on the left goes right.
    const bool right = room_right >= width || (room_left < width && room_right >= room_left);
    const int x = right ? owner.x + owner.width + kGap : owner.x - kGap - width;
    return fitted_into({x, owner.y, width, height}, area);
}

}  // namespace pemiko
