#pragma once
// What reaches a record or execute control window from its worker threads: the steps of the
// right-Control gesture from the listener, and how a run ended from the run's worker. Each is
// rendered to the text users see in one place.

#include <string_view>
#include <variant>

namespace pemiko {

// Three right-Control presses count down and start the action; three more stop it.
enum class Gesture { StartIn3, StartIn3_2, Start, StopIn3, StopIn3_2, Stop };

// How a run that was not aborted ended.
enum class RunOutcome { Completed, FailSafe };

using ControlMessage = std::variant<Gesture, RunOutcome>;

// "Action in 3", "Action in 3 2", "Action", "Stopping in 3", "Stopping in 3 2", "Completed!".
std::string_view message_text(Gesture gesture);
// "Completed!", "Failsafe triggered".
std::string_view message_text(RunOutcome outcome);
std::string_view message_text(const ControlMessage& message);

// The gesture after `presses` right-Control presses (1 to 3) while the action is stopped or running.
Gesture gesture_after(int presses, bool acting);

}  // namespace pemiko
