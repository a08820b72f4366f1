/*
 * Splits argv-style arguments for the subcommands and turns usage mistakes into UsageError.
 * usage_failure prints that error after the command name and maps it to kExitUsage.
 */
#include "cli/argument_reader.h"

#include <iostream>
#include <utility>

#include "cli/commands.h"

namespace pemiko::cli {

bool is_help_option(std::string_view arg) { return arg == "--help" || arg == "-h"; }

std::string ArgumentReader::next() {
    as_given_ = args_[next_++];
    std::string arg = as_given_;
    inline_value_.reset();
    // Only arguments beginning with "--" are split, and at the first "="; "-x=1" stays whole.
    if (arg.rfind("--", 0) == 0) {
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            inline_value_ = arg.substr(eq + 1);
            arg.resize(eq);
        }
    }
    return arg;
}

std::string ArgumentReader::value(const std::string& missing) {
    // The inline value is taken once and cleared, so a second call reads the following argument.
    if (inline_value_) return *std::exchange(inline_value_, std::nullopt);
    if (at_end()) throw UsageError(missing);
    return args_[next_++];
}

void reject_unknown_option(std::string_view command, const std::string& arg) {
    throw UsageError("unknown option '" + arg + "'. Run 'pemiko-cli " + std::string(command) +
                     " --help' to see the options.");
}

// A lone "-" is not an option and is taken as a plain argument.
bool looks_like_option(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

void take_single_file(std::string& file, const std::string& arg) {
    if (!file.empty())
        throw UsageError("give one workflow file only (got '" + file + "' and '" + arg + "').");
    file = arg;
}

int usage_failure(std::string_view command, const std::exception& error) {
    std::cerr << "pemiko-cli " << command << ": " << error.what() << "\n";
    return kExitUsage;
}

}  // namespace pemiko::cli
