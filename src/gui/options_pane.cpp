/*
 * Builds a white collapsible pane that starts closed and puts an untitled static box inside its
 * inner window; the caller fills the box and gets back both pointers.
 */
#include "gui/options_pane.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

namespace pemiko {

OptionsPane add_options_pane(wxWindow* parent, wxSizer* column, const wxString& label,
                             std::function<void()> on_toggle, int space_below) {
    // wxCP_NO_TLW_RESIZE stops the toolkit from resizing the top-level window on each toggle, so
    // refitting is left to on_toggle.
    auto* pane = new wxCollapsiblePane(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                       wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    pane->SetBackgroundColour(*wxWHITE);
    pane->GetPane()->SetBackgroundColour(*wxWHITE);
    pane->Collapse(true);
    pane->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED,
               [on_toggle = std::move(on_toggle)](wxCollapsiblePaneEvent&) { on_toggle(); });
    auto* box = new wxStaticBoxSizer(wxVERTICAL, pane->GetPane(), wxEmptyString);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box, 0, wxEXPAND | wxALL, 5);
    pane->GetPane()->SetSizer(sizer);
    column->Add(pane, 0, wxEXPAND | wxBOTTOM, space_below);
    return {pane, box};
}

}  // namespace pemiko
