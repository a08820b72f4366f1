#pragma once

namespace pemiko {

// Windows, or an X11 display that offers XTest (synthesis) and RECORD (global listening).
bool system_supported();

}  // namespace pemiko
