/*
 * Splits a control message into its dark text, with "Action" swapped for the window's verb, and
 * the grey countdown numbers still to come.
 */
#include "core/countdown_text.h"

#include "core/text_util.h"

namespace pemiko {

namespace {

std::string_view still_to_come(const ControlMessage& message) {
    const auto* gesture = std::get_if<Gesture>(&message);
    // Run outcomes have no countdown, so the grey half stays empty.
    if (!gesture) return "";
    switch (*gesture) {
        case Gesture::StartIn3:
        case Gesture::StopIn3:
            return " 2 1";
        case Gesture::StartIn3_2:
        case Gesture::StopIn3_2:
            return " 1";
        case Gesture::Start:
        case Gesture::Stop:
            break;
    }
    return "";
}

}  // namespace

CountdownText countdown_text(const ControlMessage& message, std::string_view verb) {
    return {replace_all(message_text(message), "Action", verb), std::string(still_to_come(message))};
}

}  // namespace pemiko
