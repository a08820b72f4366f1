#include "gui/editor_seam.h"

#include "gui/selection_frame.h"

namespace pemiko {

namespace {
EditorFactory& factory() {
    static EditorFactory instance;
    return instance;
}
}  // namespace

WorkflowEditor::WorkflowEditor(SelectionFrame& selection, const wxString& title)
    : wxFrame(&selection, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "edit_frame"),
      parent(selection),
      software_info(selection.software_info) {}

void set_editor_factory(EditorFactory f) { factory() = std::move(f); }

WorkflowEditor* open_editor(SelectionFrame& selection, std::vector<std::string> lines) {
    return factory() ? factory()(selection, std::move(lines)) : nullptr;
}

}  // namespace pemiko
