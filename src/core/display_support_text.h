#pragma once
// What the start-up refusal says when the display lacks what we drive input through.

#include <string>

namespace pemiko {

struct DisplayFacilities {
    bool x11 = true;     // an X11 display at all (not, say, a native Wayland one)
    bool xtest = true;   // synthesises keyboard and mouse input
    bool record = true;  // watches the user's input while recording and executing
};

// "" when nothing is missing; else which facility is missing on `display_name` and how to get it.
std::string missing_display_facilities_text(const std::string& display_name,
                                            const DisplayFacilities& facilities);

}  // namespace pemiko
