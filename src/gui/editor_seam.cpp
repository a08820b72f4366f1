#include "gui/editor_seam.h"

#include "core/workflow_messages.h"
#include "gui/selection_frame.h"
#include "gui/workflow_operations.h"

namespace pemiko {

namespace {
EditorFactory& factory() {
    static EditorFactory instance;
    return instance;
}
}  // namespace

WorkflowEditor::WorkflowEditor(SelectionFrame& selection, const wxString& title)
    : wxFrame(&selection, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
              "edit_frame"),
      parent(selection),
      software_info(selection.software_info) {
    // The close box and File, Exit end the program after the save question.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (close_window(*this, true)) return;
        if (event.CanVeto())
            event.Veto();
        else
            Destroy();
    });
}

void set_editor_factory(EditorFactory f) { factory() = std::move(f); }

WorkflowEditor* open_editor(SelectionFrame& selection, std::vector<std::string> lines) {
    return factory() ? factory()(selection, std::move(lines)) : nullptr;
}

}  // namespace pemiko
