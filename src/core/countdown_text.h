#pragma once
// What the record and execute control windows show for each message from their worker threads:
// the dark half of the countdown and the grey rest of it still to come.

#include <string>
#include <string_view>

#include "core/control_messages.h"

namespace pemiko {

struct CountdownText {
    std::string dark;   // the message with "Action" replaced by the window's verb
    std::string light;  // "": hide the grey half
};

// `verb` is "Recording" or "Executing".
CountdownText countdown_text(const ControlMessage& message, std::string_view verb);

}  // namespace pemiko
