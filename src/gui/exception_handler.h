#pragma once
// The last stop of every failure nothing else handles: the user reports it, quits, or returns
// to the program, which then goes on with its next event.

#include <string>

namespace pemiko {

enum class FailureChoice { Report, Quit, Return };

// Shows "An Error Occurred" with the failure and acts on the answer: "Report" opens the product
// site, "Quit" ends the program at once, "Return" does nothing more.
FailureChoice exception_handler(const std::string& kind, const std::string& value, const std::string& trace);

// Kind and message of the exception being handled (call inside a catch block), with the stack
// of the place it was caught.
void handle_current_exception();

}  // namespace pemiko
