#pragma once
// The command-line front end: `pemiko-cli <subcommand> ...` and `pemiko <subcommand> ...`.

#include <string>
#include <vector>

namespace pemiko::cli {

// A subcommand gets its arguments without the program and subcommand names and returns the
// process exit status.
using SubcommandFn = int (*)(const std::vector<std::string>& args);

struct Subcommand {
    const char* name;
    const char* summary;
    SubcommandFn run;
};

const std::vector<Subcommand>& subcommands();

// Whether the arguments ask for the command-line front end rather than the GUI.
bool wants_cli(int argc, char** argv);

// `argv` as main has it; the arguments reach the subcommands in UTF-8 (core/program_arguments.h).
int run_cli(int argc, char** argv);

}  // namespace pemiko::cli
