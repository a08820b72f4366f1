#pragma once
// A text field of another program on the desktop, for replays to type into.
#include "x11_text_field.h"

namespace pemiko::testing {
using DesktopTextField = X11TextField;
}
