/*
 * Builds the advanced editor's syntax guide and keeps track of it in the shared context. The
 * constructor registers the guide in single_instance_windows.syntax_guide and shows it non-modally
 * beside its owner. The destructor and the close handler clear that slot only while it still
 * points to this guide. open_edit_guide reports the registered guide only while it is shown and
 * not being deleted, and launch_edit_guide raises that guide or creates a new one. Closing a guide
 * also destroys a hidden advanced editor that owned it.
 */
#include "gui/editor/advanced_edit_guide.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>

#include "core/software_info.h"
#include "core/web_addresses.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/app_context.h"
#include "gui/widget_helpers.h"
#include "gui/window_fit.h"

namespace pemiko {

namespace {

const wxColour kTitleGrey(60, 60, 60);

// The optional colour is passed to change_font as given.
wxStaticText* styled_text(wxWindow* parent, const std::string& text, int size, wxFontFamily family,
                          wxFontStyle style = wxFONTSTYLE_NORMAL, wxFontWeight weight = wxFONTWEIGHT_NORMAL,
                          std::optional<wxColour> colour = std::nullopt) {
    auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
    change_font(label, size, family, style, weight, colour);
    return label;
}

std::string without_scheme(const std::string& address) {
    const auto at = address.find("://");
    return at == std::string::npos ? address : address.substr(at + 3);
}

// Each command's syntax in bold and its examples below it, with its description as their tooltip.
wxStaticBoxSizer* command_list(wxWindow* guide, const SoftwareInfo& info) {
    // The box has no label, and its children are created with the static box itself as their
    // parent.
    auto* commands = new wxStaticBoxSizer(wxVERTICAL, guide, wxEmptyString);
    wxWindow* box = commands->GetStaticBox();
    // The command description sits right-aligned above the list.
    commands->Add(styled_text(box, info.advanced_edit_guide_command_description, 10, wxFONTFAMILY_SWISS,
                              wxFONTSTYLE_ITALIC),
                  0, wxALIGN_RIGHT | wxRIGHT, 5);
    commands->AddSpacer(25);
    // For each entry, the syntax is shown bold and padded with spaces, and its examples follow in
    // grey monospace. All of them share the entry's description as tooltip, so hovering any of
    // these lines shows it.
    for (const GuideEntry& entry : info.advanced_edit_guide_commands) {
        const wxString tooltip = wxString::FromUTF8(entry.description);
        auto* syntax = styled_text(box, "  " + entry.syntax + "     ", 10, wxFONTFAMILY_SWISS,
                                   wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
        syntax->SetToolTip(tooltip);
        commands->Add(syntax);
        commands->AddSpacer(5);
        for (const std::string& example : entry.examples) {
            auto* line = styled_text(box, "   " + example, 10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, wxColour(80, 80, 80));
            line->SetToolTip(tooltip);
            commands->Add(line);
        }
        // A 15-pixel gap separates one command from the next.
        commands->AddSpacer(15);
    }
    return commands;
}

// Where the conditionals and loops are explained: the online documentation.
void add_documentation_link(wxWindow* guide, wxBoxSizer* column) {
    column->AddSpacer(20);
    column->Add(styled_text(guide, "For more including information about\nconditionals and loops...", 10,
                            wxFONTFAMILY_DECORATIVE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                            wxColour(100, 100, 100)),
                0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 8);
    auto* docs = styled_text(guide, "Read the Docs", 13, wxFONTFAMILY_DECORATIVE, wxFONTSTYLE_NORMAL,
                             wxFONTWEIGHT_NORMAL, kTitleGrey);
    docs->SetToolTip("More Documentation");
    column->Add(docs, 0, wxALIGN_CENTER_HORIZONTAL);
    // The address is copied into a std::string so that without_scheme can take it.
    const std::string address = web::kDocumentationUrl;
    // The link shows the address without its scheme but opens the full address.
    auto* link = new wxHyperlinkCtrl(guide, wxID_ANY, wxString::FromUTF8(without_scheme(address)),
                                     wxString::FromUTF8(address));
    link->SetToolTip(wxString::FromUTF8(address));
    change_font(link, 11, wxFONTFAMILY_DECORATIVE);
    column->Add(link, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(15);
}

}  // namespace

AdvancedEditGuide::AdvancedEditGuide(wxWindow* owner)
    : wxDialog(owner, wxID_ANY, "Pemiko Edit Guide", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      context_(app_context_of(owner)) {
    const SoftwareInfo& info = software_info_of(owner);
    apply_icon_and_white_background(this, info.icon);
    // Registering here is what lets open_edit_guide and launch_edit_guide find this guide later.
    context_->single_instance_windows.syntax_guide = this;

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(styled_text(this, "Advanced Edit Guide", 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                            wxFONTWEIGHT_NORMAL, kTitleGrey));
    column->AddSpacer(10);
    column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(info.advanced_edit_guide_description)), 0,
                wxLEFT, 5);
    column->AddSpacer(10);
    column->Add(styled_text(this, "Commands", 14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                            wxFONTWEIGHT_NORMAL, kTitleGrey));

    // The command list is added with wxEXPAND, so it takes the column's full width.
    column->Add(command_list(this, info), 0, wxEXPAND);

    add_documentation_link(this, column);

    // Stretch spacers on all four sides keep the column centred when the guide is resized.
    auto* across = new wxBoxSizer(wxHORIZONTAL);
    across->AddStretchSpacer();
    across->Add(column, 0, wxALL, 10);
    across->AddStretchSpacer();
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->AddStretchSpacer();
    outer->Add(across, 0, wxEXPAND);
    outer->AddStretchSpacer();
    SetSizerAndFit(outer);

    // on_close replaces the default close so that it can unregister the guide and release a hidden
    // owner.
    Bind(wxEVT_CLOSE_WINDOW, &AdvancedEditGuide::on_close, this);
    // Beside its owner: over the advanced editor it would hide the text and its OK and Cancel.
    if (owner) {
        place_beside(this, owner);
    } else {
        Centre();
    }
    // Show rather than ShowModal, so the advanced editor stays usable while the guide is open.
    Show();
}

AdvancedEditGuide::~AdvancedEditGuide() {
    // The slot is cleared only while it still points to this guide, so a newer guide registered in
    // the meantime stays registered.
    if (context_->single_instance_windows.syntax_guide == this) context_->single_instance_windows.syntax_guide = nullptr;
}

void AdvancedEditGuide::on_close(wxCloseEvent&) {
    // Hiding at once makes open_edit_guide stop returning this guide even before the deferred
    // deletion.
    Hide();
    if (context_->single_instance_windows.syntax_guide == this) context_->single_instance_windows.syntax_guide = nullptr;
    // An advanced editor that ended while this guide was open stayed hidden for its sake.
    wxWindow* owner = GetParent();
    Destroy();
    // Only an advanced editor that is hidden, meaning it ended while this guide was open, is
    // destroyed. An editor still on screen stays, and the IsBeingDeleted check prevents destroying
    // one twice.
    if (owner && owner->GetName() == "advanced_edit" && !owner->IsShown() && !owner->IsBeingDeleted()) {
        owner->Destroy();
    }
}

AdvancedEditGuide* open_edit_guide(wxWindow* window) {
    // The slot may hold a window of another type, in which case the cast gives null.
    auto* guide = dynamic_cast<AdvancedEditGuide*>(app_context_of(window)->single_instance_windows.syntax_guide);
    // A guide that is hidden or being deleted counts as no guide.
    return guide && guide->IsShown() && !guide->IsBeingDeleted() ? guide : nullptr;
}

AdvancedEditGuide* launch_edit_guide(wxWindow* owner) {
    // At most one guide is shown at a time: an open one is brought to the front instead of
    // creating a second.
    if (AdvancedEditGuide* guide = open_edit_guide(owner)) {
        guide->Raise();
        return guide;
    }
    // The new guide shows itself from its constructor and is owned by its parent window.
    return new AdvancedEditGuide(owner);
}

}  // namespace pemiko
