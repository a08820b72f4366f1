#pragma once

#include <string>
#include <vector>

namespace pemiko {

// The program's command-line arguments as UTF-8, the program itself first. On Windows main's
// argv holds them in the ANSI code page, which cannot spell every path (C:\Users\Zoë 東京\…),
// so they are read from the wide command line instead; elsewhere argv is used as it is.
std::vector<std::string> program_arguments(int argc, char** argv);

}  // namespace pemiko
