/*
 * Dispatches the first argument after the program name to a subcommand from a fixed table, which
 * also feeds the usage listing, and handles help and version itself. Arguments are converted to
 * UTF-8 while a Utf8Console object lives for the whole call.
 */
#include "cli/cli.h"

#include <cstdio>
#include <iostream>

#include "cli/argument_reader.h"
#include "cli/commands.h"
#include "cli/utf8_console.h"
#include "core/program_arguments.h"
#include "core/software_info.h"

namespace pemiko::cli {

const std::vector<Subcommand>& subcommands() {
    static const std::vector<Subcommand> table = {
        {"run", "replay a workflow as keyboard and mouse input (--dry-run: print what it would do)",
         run_command},
        {"check", "show how each line of a workflow is read and what to fix", check_command},
        {"record", "record keyboard and mouse between two right-Control gestures", record_command},
        {"compile", "compile raw event lines into workflow lines", compile_command},
        {"release", "release keys and buttons that a killed run left held down", release_command},
    };
    return table;
}

// Any argument at all selects the command line; argv itself is not looked at.
bool wants_cli(int argc, char** /*argv*/) { return argc > 1; }

static void print_usage(std::ostream& out) {
    out << "Usage: pemiko-cli <command> [options]\n\nCommands:\n";
    for (const auto& s : subcommands())
        out << "  " << s.name << std::string(10 - std::min<size_t>(9, std::string(s.name).size()), ' ')
            << s.summary << "\n";
    out << "\nOptions:\n  --help     show this help\n  --version  print the version\n\n"
           "Run 'pemiko-cli <command> --help' for the options of one command.\n";
}

int run_cli(int argc, char** argv) {
    const Utf8Console console;
    const std::vector<std::string> arguments = program_arguments(argc, argv);
    // A missing subcommand is a usage error: the usage goes to stderr with status 2, while help
    // that was asked for goes to stdout with status 0.
    if (arguments.size() < 2) {
        print_usage(std::cerr);
        return 2;
    }
    const std::string& first = arguments[1];
    if (is_help_option(first) || first == "help") {
        print_usage(std::cout);
        return 0;
    }
    if (first == "--version") {
        std::cout << SoftwareInfo::instance().name << " " << SoftwareInfo::instance().version << "\n";
        return 0;
    }
    for (const auto& s : subcommands()) {
        // Names compare exactly, so "Run" is an unknown command.
        if (first == s.name) return s.run(std::vector<std::string>(arguments.begin() + 2, arguments.end()));
    }
    std::cerr << "pemiko-cli: unknown command '" << first
              << "'. Run 'pemiko-cli --help' to see the commands.\n";
    return 2;
}

}  // namespace pemiko::cli
