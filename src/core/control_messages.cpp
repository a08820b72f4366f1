/*
 * Maps gesture steps and run outcomes to the text the control windows show, and tells which
 * gesture a count of presses reaches.
 */
#include "core/control_messages.h"

namespace pemiko {

std::string_view message_text(Gesture gesture) {
    switch (gesture) {
        case Gesture::StartIn3:
            return "Action in 3";
        case Gesture::StartIn3_2:
            return "Action in 3 2";
        case Gesture::Start:
            return "Action";
        case Gesture::StopIn3:
            return "Stopping in 3";
        case Gesture::StopIn3_2:
            return "Stopping in 3 2";
        case Gesture::Stop:
            // Stop shares the "Completed!" text that a finished run shows.
            break;
    }
    return "Completed!";
}

std::string_view message_text(RunOutcome outcome) {
    return outcome == RunOutcome::FailSafe ? "Failsafe triggered" : "Completed!";
}

std::string_view message_text(const ControlMessage& message) {
    return std::visit([](auto value) { return message_text(value); }, message);
}

Gesture gesture_after(int presses, bool acting) {
    // Any count other than 1 or 2 gives the final gesture, so 3 or more presses start or stop the
    // action.
    if (acting) return presses == 1 ? Gesture::StopIn3 : presses == 2 ? Gesture::StopIn3_2 : Gesture::Stop;
    return presses == 1 ? Gesture::StartIn3 : presses == 2 ? Gesture::StartIn3_2 : Gesture::Start;
}

}  // namespace pemiko
