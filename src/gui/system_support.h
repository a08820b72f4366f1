#pragma once

#include <string>

namespace pemiko {

// Why the program cannot drive input here, for the start-up refusal; "" on Windows and on an X11
// display that offers XTest (synthesis) and RECORD (global listening). Call once the toolkit is
// initialised.
std::string system_support_problem();

// Settles the toolkit's environment before it starts. Call before the toolkit is initialised.
void prepare_toolkit_environment();

}  // namespace pemiko
