#pragma once
// Workflow files: a header line "HardwareID: <configuration ID>" followed by one workflow line
// per line of text. Lines are UTF-8 in memory and in the system's code page on disk (UTF-8 on
// Linux, the ANSI code page on Windows; see text_encoding.h), so that bytes that are not valid
// in it survive a read and a save unchanged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

inline constexpr std::string_view kWorkflowFileExtension = ".txt";
inline constexpr std::string_view kHeaderPrefix = "HardwareID: ";

// Every line of `bytes` without its line end; CR LF, LF and a lone CR each end a line. A last
// line without a line end still counts; a line end at the very end opens no further line.
std::vector<std::string> split_lines(std::string_view bytes);

// The file content for a workflow, in UTF-8 (writing converts it to the system's code page):
// the header with `configuration_id`, then every line, each followed by CR LF (the last one
// included).
std::string workflow_file_text(long long configuration_id, const std::vector<std::string>& lines);

// All lines of the file, header included. A missing file is created empty and gives no lines.
// Throws FileError when the file cannot be read or created.
std::vector<std::string> read_workflow_file(const std::filesystem::path& path);

// Replaces the file's content atomically (see atomic_file.h). Throws FileError.
void write_workflow_file(const std::filesystem::path& path, long long configuration_id,
                         const std::vector<std::string>& lines);

// A first line whose first word (trimmed, up to the first blank, lower case) contains
// "hardware".
bool is_header_line(std::string_view line);

struct WorkflowContent {
    bool had_header = false;
    // The first run of decimal digits of the header; none without a header or when the header
    // holds no digit. A run too long for the type saturates, so it never equals a real ID.
    std::optional<long long> hardware_id;
    std::vector<std::string> lines;  // the workflow lines, header removed
};

// Recognises and removes the header. A header line that holds no digit is still removed (it is
// no command) and leaves the workflow without an ID, so it counts as another configuration.
WorkflowContent split_header(std::vector<std::string> file_lines);

// The name of an opened file: the text after the last slash or backslash, without a trailing
// ".txt" (compared exactly); it keeps its letter case.
std::string workflow_name_of_path(std::string_view path);

// Whether the path names a workflow file: its name ends in ".txt", letter case included.
bool has_workflow_extension(std::string_view path);

// A name typed by the user, as it is used: first character upper case, the rest lower case.
std::string capitalised_workflow_name(std::string_view typed);

// Why `name` cannot be used as a workflow file name in the workflow folder, as a message for
// the user; empty when it can. Refused: blank names, the characters \ / : * ? " < > | and
// control characters, names made only of dots, and the device names that Windows reserves
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with or without an extension).
std::string workflow_name_problem(std::string_view name);
inline bool is_valid_workflow_name(std::string_view name) { return workflow_name_problem(name).empty(); }

// The file of workflow `name` in `folder` ("<folder>/<name>.txt" with the platform's separator).
std::filesystem::path workflow_path_in(const std::filesystem::path& folder, std::string_view name);

}  // namespace pemiko
