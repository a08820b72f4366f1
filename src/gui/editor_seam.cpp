/*
 * Gives the shell a frame base for the workflow editor and a way to open an editor through the
 * factory in the selection window's context, so the shell never builds the editor window itself.
 */
#include "gui/editor_seam.h"

#include "core/workflow_messages.h"
#include "gui/selection_frame.h"
#include "gui/workflow_operations.h"

namespace pemiko {

WorkflowEditor::WorkflowEditor(SelectionFrame& selection, const wxString& title)
    : wxFrame(&selection, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
              "edit_frame"),
      parent(selection),
      software_info(selection.software_info) {
    // The close box and File, Exit end the program after the save question.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // When close_window returns true, the handler does nothing more. Otherwise the close is
        // vetoed if it can be; a close that cannot be vetoed destroys the frame.
        if (close_window(*this, true)) return;
        if (event.CanVeto())
            event.Veto();
        else
            Destroy();
    });
}

WorkflowEditor* open_editor(SelectionFrame& selection, std::vector<std::string> lines) {
    const EditorFactory& factory = selection.context().editor_factory;
    return factory ? factory(selection, std::move(lines)) : nullptr;
}

}  // namespace pemiko
