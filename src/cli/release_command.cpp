// `pemiko-cli release`: lets go of keys and buttons that a killed run left held down.

#include <iostream>

#include "cli/commands.h"
#include "platform/api/backend.h"

namespace pemiko::cli {

namespace {

const char* const kReleaseHelp =
    "Usage: pemiko-cli release\n"
    "\n"
    "Releases every key and mouse button that synthetic input still holds down, such as those\n"
    "of a run that was killed (kill -9) before it could let go.\n"
    "\n"
    "Exit status: 0 done, 2 usage error or no desktop.\n";

}  // namespace

int release_command(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << kReleaseHelp;
            return kExitOk;
        }
        std::cerr << "pemiko-cli release: unknown argument '" << arg
                  << "'. Run 'pemiko-cli release --help' to see the usage.\n";
        return kExitUsage;
    }
    try {
        const int released = release_synthetic_input();
        if (released == 0)
            std::cout << "Nothing was held down.\n";
        else
            std::cout << "Released " << released
                      << (released == 1 ? " key or button.\n" : " keys and buttons.\n");
        return kExitOk;
    } catch (const std::exception& e) {
        std::cerr << "pemiko-cli release: " << e.what() << " Run it inside the desktop session.\n";
        return kExitUsage;
    }
}

}  // namespace pemiko::cli
