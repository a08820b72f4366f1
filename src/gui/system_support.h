#pragma once

namespace pemiko {

// Windows, or an X11 display that offers XTest (synthesis) and RECORD (global listening).
// Call once the toolkit is initialised.
bool system_supported();

// Settles the toolkit's environment before it starts. Call before the toolkit is initialised.
void prepare_toolkit_environment();

}  // namespace pemiko
