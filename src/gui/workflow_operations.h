#pragma once
// Moving a workflow between disk and the editor: open, rename, save, the save question, delete,
// and leaving the editor. Failures of the file system reach the user as a message; the lines in
// the editor are never lost by a failed write.

#include <optional>
#include <string>
#include <vector>

class wxFrame;
class wxWindow;

namespace pemiko {

class WorkflowEditor;
class SelectionFrame;

// Opens the file at `path` in a new editor owned by the selection window that `owner` is or
// belongs to. Returns whether an editor opened.
bool launch_workflow(wxFrame* owner, const std::string& path, bool from_recent_list = false);

// "Long Workflow Warning": whether to open a workflow of `line_count` lines anyway.
bool confirm_long_workflow(const std::string& workflow_name, std::size_t line_count, long long limit);

// "Different Hardware Configuration", shown by the editor once its rows are built when the
// workflow has lines and its header's ID is not the current one.
bool needs_hardware_message(const WorkflowEditor& editor);
void show_hardware_message_if_needed(WorkflowEditor& editor);

// The editor's title button: asks for a new name; the file follows at the next save.
void rename_workflow(WorkflowEditor& editor);
// Returns whether the file was written (and a pending rename applied).
bool save_to_file(WorkflowEditor& editor);

enum class SaveAnswer { Saved, NotSaved, Cancel };
// Asks whether to save unsaved changes; asks nothing when there are none.
SaveAnswer save_workflow(WorkflowEditor& editor);

void delete_workflow(WorkflowEditor& editor);

// Leaves the editor after the save question; with quit_all the program ends. Returns whether the
// editor was left.
bool close_window(WorkflowEditor& editor, bool quit_all = false);

}  // namespace pemiko
