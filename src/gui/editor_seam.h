#pragma once
// What the shell needs of the workflow editor: its file state and a way to open one. The editor
// window derives from WorkflowEditor and installs its factory in the application context.

#include <wx/frame.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/workflow_document.h"

class wxMenu;
class wxMenuItem;

namespace pemiko {

class SelectionFrame;
struct SoftwareInfo;

class WorkflowEditor : public wxFrame {
public:
    WorkflowEditor(SelectionFrame& selection, const wxString& title);

    SelectionFrame& parent;
    const SoftwareInfo& software_info;
    // The one owner of the workflow's lines, name and saved state; the header line is not in it.
    WorkflowDocument document;
    const std::vector<std::string>& lines() const { return document.lines(); }
    const std::string& workflow_name() const { return document.name(); }
    std::optional<long long> workflow_hardware_id;  // from the file's header, if it had one
    long long configuration_id = 0;                 // computed when the editor was made; written on save

    // Set by setup_frame.
    wxMenu* variables_menu = nullptr;
    wxMenuItem* internet_connection = nullptr;
    wxMenuItem* clipboard = nullptr;

    bool has_unsaved_changes() const { return document.has_unsaved_changes(); }

    // After a rename: the title button shows the new name in black and the window title
    // becomes "Pemiko: Edit - <name>".
    virtual void show_workflow_name() = 0;
    // File, Refresh: rebuild the editor from its lines.
    virtual void full_refresh() = 0;
    // Variables menu: insert the chosen variable into the focused text box.
    virtual void insert_variable(wxMenuItem* item) = 0;
};

// Makes, shows and returns the editor for the lines of a file (header included), as a child of
// the selection window.
using EditorFactory =
    std::function<WorkflowEditor*(SelectionFrame& selection, std::vector<std::string> lines)>;
// With the factory of the selection window's context; nothing when it has none.
WorkflowEditor* open_editor(SelectionFrame& selection, std::vector<std::string> lines);

}  // namespace pemiko
