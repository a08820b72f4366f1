#pragma once
// The split of a Windows command line into arguments, apart from the running program's own
// command line so that it can be tested with any text.

#include <string>
#include <vector>

namespace pemiko {

// The arguments of `command_line` as the system splits them, in UTF-8; nothing when the
// system cannot split it.
std::vector<std::string> utf8_arguments_of(const wchar_t* command_line);

}  // namespace pemiko
