#include "core/countdown_text.h"

#include "core/text_util.h"

namespace pemiko {

CountdownText countdown_text(std::string_view message, std::string_view verb) {
    CountdownText text{replace_all(message, "Action", verb), std::nullopt};
    if (message == "Action in 3" || message == "Stopping in 3") {
        text.light = " 2 1";
    } else if (message == "Action in 3 2" || message == "Stopping in 3 2") {
        text.light = " 1";
    } else if (message == "Action" || message == "Completed!" || message == "Failsafe triggered") {
        text.light = "";
    }
    return text;
}

}  // namespace pemiko
