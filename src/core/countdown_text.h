#pragma once
// What the record and execute control windows show for each gesture message of the listener:
// the dark half of the countdown and the grey rest of it still to come.

#include <optional>
#include <string>
#include <string_view>

namespace pemiko {

struct CountdownText {
    std::string dark;                  // the message with "Action" replaced by the window's verb
    std::optional<std::string> light;  // nothing: leave the grey half as it is; "": hide it
};

// `verb` is "Recording" or "Executing".
CountdownText countdown_text(std::string_view message, std::string_view verb);

}  // namespace pemiko
