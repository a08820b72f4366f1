#pragma once
// The subcommands of the command-line front end; each gets its arguments without the program
// and subcommand names and returns the exit status.

#include <string>
#include <vector>

namespace pemiko::cli {

// Exit statuses shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailSafe = 3;
inline constexpr int kExitInterrupted = 130;

int run_command(const std::vector<std::string>& args);
int check_command(const std::vector<std::string>& args);
int record_command(const std::vector<std::string>& args);
int compile_command(const std::vector<std::string>& args);
int release_command(const std::vector<std::string>& args);

}  // namespace pemiko::cli
