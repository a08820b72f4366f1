#pragma once
// The arguments of `pemiko-cli run`.

#include <string>
#include <vector>

#include "cli/argument_reader.h"
#include "core/interpreter.h"

namespace pemiko::cli {

ExecutionOptions factory_execution_options();

struct RunArguments {
    std::string file;
    bool dry_run = false;
    bool help = false;
    // The execute options of the factory settings.
    ExecutionOptions options = factory_execution_options();
};

// Throws UsageError with a one-line message saying what to change.
RunArguments parse_run_arguments(const std::vector<std::string>& args);

// A number of seconds for an option: finite and not negative.
double parse_seconds(const std::string& option, const std::string& text);

std::string run_help();

}  // namespace pemiko::cli
