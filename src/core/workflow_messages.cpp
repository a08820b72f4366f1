/*
 * Builds the texts shown about workflows and the checks that decide when some of them apply; every
 * check only compares its arguments and keeps no state.
 */
#include "core/workflow_messages.h"

namespace pemiko {

std::string missing_workflow_text(std::string_view path) {
    return "The recent workflow at '" + std::string(path) +
           "' no longer exists.\nIt may have been renamed, moved, or deleted.";
}

bool is_long_workflow(std::size_t lines_read, long long large_lines_number) {
    // A negative limit makes every workflow long, even an empty one; otherwise only more lines
    // than the limit count, and the cast is reached only for a non-negative limit.
    return large_lines_number < 0 || lines_read > static_cast<std::size_t>(large_lines_number);
}

std::string long_workflow_text(std::string_view name, std::size_t lines_read, long long large_lines_number,
                               std::string_view product) {
    return "\"" + std::string(name) + "\" has " + std::to_string(lines_read) +
           " lines.\n\nUsing loops and other tools is recommended to optimize workflows to less than " +
           std::to_string(large_lines_number) + " lines to maximize the speed and stability of " +
           std::string(product) + ".\n\nContinue anyway?";
}

bool shows_hardware_message(const std::vector<std::string>& lines, std::optional<long long> hardware_id,
                            long long current_id) {
    // An empty ID never equals the current one, so a non-empty workflow from a file without an ID
    // always shows the message.
    return !lines.empty() && hardware_id != current_id;
}

bool has_unsaved_changes(const std::vector<std::string>& lines,
                         const std::vector<std::string>& lines_when_launched, std::string_view workflow_name,
                         std::string_view workflow_name_when_launched) {
    // Exact comparison: any changed character, added or removed line, or changed name counts.
    return lines != lines_when_launched || workflow_name != workflow_name_when_launched;
}

std::string rename_workflow_message(std::string_view current_name) {
    return "Enter Your New Name for \"" + std::string(current_name) + "\"";
}

std::string delete_workflow_question(std::string_view name) {
    return "Would you like to delete \"" + std::string(name) + "\"?";
}

}  // namespace pemiko
