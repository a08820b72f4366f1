#pragma once
// Opening X connections with messages that tell the user what to do.

#include <X11/Xlib.h>

#include <memory>

namespace pemiko::x11 {

struct DisplayCloser {
    void operator()(Display* d) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Opens a connection to $DISPLAY; throws std::runtime_error naming `purpose` when it fails.
DisplayPtr open_display(const char* purpose);

// Throws std::runtime_error when the server lacks the XTest or RECORD extension.
void require_xtest(Display* d);
void require_record(Display* d);

}  // namespace pemiko::x11
