/*
 * Carries a workflow between its file and the editor, with the selection window holding the shared
 * name, path and recent list. launch_workflow reads the file and may ask about its length. It then
 * records the name and path, hides the selection window and opens an editor. save_to_file writes
 * the lines, then applies any pending rename and updates the same fields. save_workflow,
 * delete_workflow and close_window build on save_to_file, and file errors become warning boxes.
 */
#include "gui/workflow_operations.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/recent_list.h"
#include "core/software_info.h"
#include "core/text_util.h"
#include "core/utf8_path.h"
#include "core/workflow_file.h"
#include "core/workflow_messages.h"
#include "gui/char_validator.h"
#include "gui/editor_seam.h"
#include "gui/save_changes_dialog.h"
#include "gui/selection_frame.h"
#include "gui/window_fit.h"

namespace pemiko {

namespace fs = std::filesystem;

namespace {

// A warning box whose text can wrap, so long paths stay on screen.
void show_problem(wxWindow* owner, const std::string& title, const std::string& text) {
    wxMessageDialog dialog(owner, message_text(text), wxString::FromUTF8(title), wxOK | wxICON_WARNING);
    dialog.ShowModal();
}

// Finds the selection window from the frame names: the selection frame itself, or an editor's
// parent. Any other frame yields null, which launch_workflow throws on.
SelectionFrame* selection_of(wxFrame* owner) {
    if (owner->GetName() == "selection_frame") return dynamic_cast<SelectionFrame*>(owner);
    if (owner->GetName() == "edit_frame") return dynamic_cast<SelectionFrame*>(owner->GetParent());
    return nullptr;
}

// The rename dialog keeps its box's validator reachable, which the plain text-entry dialog hides.
class RenameDialog : public wxTextEntryDialog {
public:
    // Caps the name at 35 characters and gives the box a CharValidator of the "file_name" kind,
    // tied to the editor.
    RenameDialog(WorkflowEditor& editor)
        : wxTextEntryDialog(&editor, message_text(rename_workflow_message(editor.workflow_name())),
                            wxString::FromUTF8(std::string(kRenameWorkflowCaption))) {
        m_textctrl->SetMaxLength(35);
        m_textctrl->SetValidator(CharValidator("file_name", &editor));
    }
};

}  // namespace

// Has no owner and is centred on screen, so it can be asked before any editor exists; only Yes
// opens the workflow.
bool confirm_long_workflow(const std::string& workflow_name, std::size_t line_count, long long limit) {
    const std::string text =
        long_workflow_text(workflow_name, line_count, limit, SoftwareInfo::instance().name);
    wxMessageDialog dialog(nullptr, message_text(text), wxString::FromUTF8(std::string(kLongWorkflowTitle)),
                           wxYES_NO | wxICON_WARNING | wxCENTRE);
    return dialog.ShowModal() == wxID_YES;
}

bool launch_workflow(wxFrame* owner, const std::string& path, bool from_recent_list) {
    SelectionFrame* selection = selection_of(owner);
    if (!selection)
        throw std::logic_error("A workflow can only be opened from the selection window or an editor.");

    std::error_code ec;
    // Only a path from the recent list is checked first: a missing file there is reported and
    // dropped from the list instead of failing as a read error. The error_code keeps the check
    // from throwing.
    if (from_recent_list && !fs::is_regular_file(path_from_utf8(path), ec)) {
        show_problem(selection, std::string(kMissingWorkflowTitle), missing_workflow_text(path));
        selection->recent_workflows = without_path(selection->recent_workflows, path);
        selection->update_recent_workflows();
        return false;
    }

    std::vector<std::string> lines;
    try {
        // A failed read throws; nothing on the selection window has changed yet.
        lines = read_workflow_file(path_from_utf8(path));
    } catch (const std::exception& e) {
        show_problem(owner, "Workflow Not Opened", std::string(e.what()) + "\nNothing was changed.");
        return false;
    }

    const std::string name = workflow_name_of_path(path);
    const long long limit = selection->settings().large_lines_number;
    // The limit comes from the settings. A declined warning returns before anything is recorded.
    if (is_long_workflow(lines.size(), limit) && !confirm_long_workflow(name, lines.size(), limit)) {
        return false;
    }

    // Set only now: a declined workflow must leave the open editor's file untouched.
    selection->workflow_name = name;
    selection->workflow_path_name = path;
    // Hidden before the editor opens, and shown again if no editor could be made.
    selection->Hide();
    if (!open_editor(*selection, std::move(lines))) {
        selection->Show();
        show_problem(selection, "Workflow Not Opened", "The workflow editor is not available in this build.");
        return false;
    }
    // The path moves to the front of the recent list only once an editor is open.
    selection->recent_workflows = with_path_at_front(selection->recent_workflows, path);
    selection->update_recent_workflows();
    return true;
}

bool needs_hardware_message(const WorkflowEditor& editor) {
    return shows_hardware_message(editor.lines(), editor.workflow_hardware_id, editor.configuration_id);
}

void show_hardware_message_if_needed(WorkflowEditor& editor) {
    if (!needs_hardware_message(editor)) return;
    wxMessageDialog dialog(&editor, wxString::FromUTF8(std::string(kDifferentHardwareText)),
                           wxString::FromUTF8(std::string(kDifferentHardwareTitle)),
                           wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

// Cancel or a blank entry changes nothing. Otherwise only the document's name changes,
// capitalised, and the file follows at the next save_to_file.
void rename_workflow(WorkflowEditor& editor) {
    RenameDialog dialog(editor);
    if (dialog.ShowModal() != wxID_OK) return;
    const std::string text = dialog.GetValue().ToStdString(wxConvUTF8);
    if (is_blank(text)) return;
    editor.document.rename(capitalised_workflow_name(text));
    editor.show_workflow_name();
}

bool save_to_file(WorkflowEditor& editor) {
    SelectionFrame& selection = editor.parent;
    const std::string path = selection.workflow_path_name;
    try {
        // The content is written under the old path first, so a failed rename still leaves it
        // saved.
        write_workflow_file(path_from_utf8(path), editor.configuration_id, editor.lines());
    } catch (const std::exception& e) {
        show_problem(&editor, "Workflow Not Saved",
                     std::string(e.what()) + "\nYour changes are still in the editor.");
        return false;
    }

    // A pending rename shows as a document name that differs from the saved name. The new file
    // stays in the old file's folder.
    if (editor.document.name() != editor.document.saved_name()) {
        const fs::path old_path = path_from_utf8(path);
        const fs::path new_path = workflow_path_in(old_path.parent_path(), editor.workflow_name());
        std::error_code ec;
        std::string refusal = workflow_name_problem(editor.workflow_name());
        // An existing file at the new path is refused, not overwritten.
        if (refusal.empty() && fs::exists(new_path, ec)) {
            refusal =
                "A file named '" + utf8_from_path(new_path.filename()) + "' already exists in that folder.";
        } else if (refusal.empty()) {
            fs::rename(old_path, new_path, ec);
            if (ec) refusal = ec.message() + ".";
        }
        // On refusal the document is not marked saved, so its name still differs from the saved
        // one and the next save tries the rename again.
        if (!refusal.empty()) {
            show_problem(&editor, "Workflow Not Renamed",
                         "The workflow was saved as '" + utf8_from_path(old_path) +
                             "' but could not be renamed to \"" + editor.workflow_name() + "\": " + refusal +
                             "\nClick the workflow's name to choose another name, then save again.");
            return false;
        }
        selection.workflow_path_name = utf8_from_path(new_path);
        selection.workflow_name = editor.workflow_name();
        selection.recent_workflows =
            with_path_renamed(selection.recent_workflows, path, selection.workflow_path_name);
        selection.update_recent_workflows();
    }
    // Reached only after the write and, when one is pending, a successful rename.
    editor.document.mark_saved();
    return true;
}

SaveAnswer save_workflow(WorkflowEditor& editor) {
    // Without unsaved changes nothing is asked, and NotSaved lets the caller go on.
    if (!editor.has_unsaved_changes()) return SaveAnswer::NotSaved;
    switch (ask_save_changes(&editor, editor.workflow_name())) {
        case kSaveChangesSave:
            // A failed save keeps the editor open, so nothing is lost.
            return save_to_file(editor) ? SaveAnswer::Saved : SaveAnswer::Cancel;
        case kSaveChangesDontSave:
            return SaveAnswer::NotSaved;
        // Any other answer, such as closing the question box, cancels.
        default:
            return SaveAnswer::Cancel;
    }
}

void delete_workflow(WorkflowEditor& editor) {
    wxMessageDialog question(nullptr, message_text(delete_workflow_question(editor.workflow_name())),
                             wxString::FromUTF8(std::string(kDeleteWorkflowTitle)),
                             wxYES_NO | wxICON_INFORMATION);
    if (question.ShowModal() != wxID_YES) return;
    // A failed save ends the deletion before any file is removed.
    if (!save_to_file(editor)) return;

    SelectionFrame& selection = editor.parent;
    const fs::path path = path_from_utf8(selection.workflow_path_name);
    std::error_code ec;
    // A file that is already gone is not an error: the editor still closes, and the recent list
    // keeps its entry.
    if (fs::exists(path, ec)) {
        // remove reports false when nothing was removed, so that case also ends here with the
        // message.
        if (!fs::remove(path, ec) || ec) {
            show_problem(&editor, "Workflow Not Deleted",
                         "'" + utf8_from_path(path) + "' could not be deleted: " + ec.message() +
                             ".\nCheck that no other program holds it open, then try again.");
            return;
        }
        selection.recent_workflows = without_path(selection.recent_workflows, selection.workflow_path_name);
        selection.update_recent_workflows();
    }
    close_window(editor);
}

bool close_window(WorkflowEditor& editor, bool quit_all) {
    // Cancel keeps the editor open; Saved and NotSaved both go on.
    if (save_workflow(editor) == SaveAnswer::Cancel) return false;
    SelectionFrame& selection = editor.parent;
    editor.Hide();
    if (quit_all) {
        // The forced close of the selection window ends the program; the editor is only hidden
        // here.
        selection.Close(true);
        return true;
    }
    // The editor's rectangle is read before the editor is destroyed, and the selection window
    // reappears centred on it.
    show_centred_on(&selection, editor.GetRect());
    selection.Raise();
    selection.Layout();
    editor.Destroy();
    return true;
}

}  // namespace pemiko
