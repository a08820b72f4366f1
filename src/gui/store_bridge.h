#pragma once
// The file and settings operations the shell needs from the core, in one narrow header so that
// windows and tests do not depend on how the core spells them.

#include <optional>
#include <string>
#include <vector>

namespace pemiko {

class SettingsPrompts;

// The settings the shell itself reads; every window reloads the full set when it opens.
struct ShellSettings {
    int recent_workflows_displayed = 3;  // "Number of recent workflows displayed"
    std::string workflow_folder;         // "Workflow folder"
    int large_lines_number = 100;        // "Large lines number"
};

// Reads <data_directory>settings.json, rebuilding it (with the prompts' messages and the folder
// choice) when it is missing, unreadable or names no existing workflow folder.
ShellSettings load_settings(const std::string& data_directory, SettingsPrompts& prompts);

// Every line of a text file without its line end (CR LF, LF or CR); nothing when it does not
// exist. Throws std::runtime_error when it exists but cannot be read.
std::optional<std::vector<std::string>> read_text_lines(const std::string& path);

// Replaces the file by the lines, each ended by CR LF, through a sibling temporary file, so a
// failure leaves the old content whole. Throws std::runtime_error with a message for the user.
void write_text_lines(const std::string& path, const std::vector<std::string>& lines);

// A workflow file: "HardwareID: <id>" then the lines.
void write_workflow_file(const std::string& path, long configuration_id, const std::vector<std::string>& lines);

// The recent list file: read without duplicates (first kept); written without duplicates and
// cut to the first 20 paths.
inline constexpr std::size_t kRecentListFileLimit = 20;
std::vector<std::string> read_recent_list(const std::string& path);
void write_recent_list(const std::string& path, const std::vector<std::string>& recent);

// Why `name` cannot be a workflow's file name (separators, "..", reserved device names,
// characters file names cannot hold), or nothing when it is a plain file name.
std::optional<std::string> workflow_name_problem(const std::string& name);

}  // namespace pemiko
