/*
 * Reads raw event lines from a file or from standard input, splits them into lines, and prints the
 * compiled workflow lines one per line.
 */
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "core/recording_compiler.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"

namespace pemiko::cli {

int compile_command(const std::vector<std::string>& args) {
    // Help is recognised only as the first argument.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout
            << "Usage: pemiko-cli compile [FILE|-]\n\n"
               "Reads raw event lines (\"Key a press\", \"Left-mouse release at (1, 2)\", \"Wait 2.5\")\n"
               "from FILE or standard input and prints the workflow lines they compile to.\n";
        return kExitOk;
    }
    if (args.size() > 1) {
        std::cerr << "pemiko-cli compile: one input at most. Run 'pemiko-cli compile --help'.\n";
        return kExitUsage;
    }
    std::ostringstream text;
    // With no argument, or with "-", standard input is read to its end.
    if (args.empty() || args[0] == "-") {
        text << std::cin.rdbuf();
    } else {
        // The argument is read as UTF-8 when the path is built.
        std::ifstream in(path_from_utf8(args[0]), std::ios::binary);
        if (!in) {
            std::cerr << "pemiko-cli compile: cannot read '" << args[0] << "': " << std::strerror(errno)
                      << "\n";
            // An unreadable file gives status 1, not the usage status 2.
            return kExitProblems;
        }
        text << in.rdbuf();
    }
    for (const auto& line : compile_recording(split_lines(text.str()))) std::cout << line << "\n";
    return kExitOk;
}

}  // namespace pemiko::cli
