#pragma once
// When opening, saving or leaving a workflow asks or warns the user, and the texts it shows.
// The GUI shows these texts as they are.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

inline constexpr std::string_view kMissingWorkflowTitle = "Missing workflow";
inline constexpr std::string_view kLongWorkflowTitle = "Long Workflow Warning";
inline constexpr std::string_view kDifferentHardwareTitle = "Different Hardware Configuration";
inline constexpr std::string_view kDifferentHardwareText =
    "Your hardware configuration is different from the system that last made changes to this "
    "workflow.\n\nMouse coordinates and other features may not work as intended.";
inline constexpr std::string_view kRenameWorkflowCaption = "Rename Workflow";
inline constexpr std::string_view kDeleteWorkflowTitle = "Workflow Deletion Confirmation";

// "The recent workflow at '<path>' no longer exists.\nIt may have been renamed, moved, or deleted."
std::string missing_workflow_text(std::string_view path);

// More lines than the setting "Large lines number", the header included, ask before opening.
bool is_long_workflow(std::size_t lines_read, long long large_lines_number);
// The five lines of the question; `product` is the product name.
std::string long_workflow_text(std::string_view name, std::size_t lines_read, long long large_lines_number,
                               std::string_view product);

// A workflow with lines whose ID is not the current one (no ID always differs) gets the
// "Different Hardware Configuration" message.
bool shows_hardware_message(const std::vector<std::string>& lines, std::optional<long long> hardware_id,
                            long long current_id);

// Unsaved changes: the lines differ element by element, or the name differs.
bool has_unsaved_changes(const std::vector<std::string>& lines,
                         const std::vector<std::string>& lines_when_launched, std::string_view workflow_name,
                         std::string_view workflow_name_when_launched);

std::string rename_workflow_message(std::string_view current_name);  // Enter Your New Name for "<name>"
std::string delete_workflow_question(std::string_view name);         // Would you like to delete "<name>"?

}  // namespace pemiko
