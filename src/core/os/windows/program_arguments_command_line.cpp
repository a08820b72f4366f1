#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "core/os/windows/command_line.h"
#include "core/program_arguments.h"
#include "core/utf8.h"

namespace pemiko {

std::vector<std::string> utf8_arguments_of(const wchar_t* command_line) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(command_line, &count);
    if (!wide) return {};
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::wstring_view argument(wide[i]);
        arguments.push_back(utf8_from_utf16(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(wide);
    return arguments;
}

std::vector<std::string> program_arguments(int argc, char** argv) {
    std::vector<std::string> arguments = utf8_arguments_of(GetCommandLineW());
    // The C runtime splits argv by nearly the same rules; where a contrived quoting makes the
    // two disagree in number, argv is kept rather than guessing which argument is which.
    if (arguments.size() != static_cast<std::size_t>(argc)) return {argv, argv + argc};
    return arguments;
}

}  // namespace pemiko
