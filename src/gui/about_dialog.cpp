/*
 * Builds the About dialog and the licence dialog it opens. The About dialog stacks the logo, name
 * and version above the description, the website link and the notice. Its bottom row holds an EULA
 * button, which opens a modal EULADialog with the same SoftwareInfo, and a Privacy button.
 * EULADialog gets its text from eula_text, which reads license.txt from the resource directory or
 * returns a notice when that file is absent. AboutDialog keeps only a reference to the
 * SoftwareInfo, so that object must outlive the dialog.
 */
#include "gui/about_dialog.h"

#include <wx/button.h>
#include <wx/file.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <stdexcept>

#include "core/shown_text.h"
#include "core/software_info.h"
#include "core/web_addresses.h"
#include "gui/desktop_helpers.h"
#include "gui/images.h"
#include "gui/selection_frame.h"
#include "gui/widget_helpers.h"

namespace pemiko {

AboutDialog::AboutDialog(wxWindow* parent, const wxString& caption, const SoftwareInfo& info)
    : wxDialog(parent, wxID_ANY, caption), info_(info) {
    apply_icon_and_white_background(this, info.icon);

    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    // The logo goes through scaled_image with 150 and sits left of the name and version, centred
    // vertically.
    heading->Add(new wxStaticBitmap(this, wxID_ANY, scaled_image(info.png, 150)), 0, wxALIGN_CENTER_VERTICAL);
    auto* name_and_version = new wxBoxSizer(wxVERTICAL);
    auto* name = new wxStaticText(this, wxID_ANY, "Pemiko Automation");
    change_font(name, 18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(20, 20, 20));
    // The version string is converted from UTF-8, so non-ASCII characters in it display correctly.
    auto* version = new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Version " + info.version));
    change_font(version, 10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                wxColour(80, 80, 80));
    name_and_version->Add(name);
    name_and_version->Add(version);
    // The 10-pixel left border is the gap between the logo and the name and version.
    heading->Add(name_and_version, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);

    auto* description = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(info.description),
                                         wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    change_font(description, 10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                wxColour(40, 40, 40));
    // The label and the target are both the website address, so the user sees exactly the address
    // that will open.
    auto* link = new wxHyperlinkCtrl(this, wxID_ANY, wxString::FromUTF8(info.website),
                                     wxString::FromUTF8(info.website));
    auto* notice = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(info.copyright));

    // Heading, description, link and notice are centred in one column, with gaps of 15 and 10
    // pixels before the link and the notice.
    auto* row_one = new wxBoxSizer(wxVERTICAL);
    row_one->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL);
    row_one->Add(description, 0, wxALIGN_CENTER_HORIZONTAL);
    row_one->AddSpacer(15);
    row_one->Add(link, 0, wxALIGN_CENTER_HORIZONTAL);
    row_one->AddSpacer(10);
    row_one->Add(notice, 0, wxALIGN_CENTER_HORIZONTAL);

    eula_button = new wxButton(this, wxID_ANY, "EULA");
    // launch_eula runs a modal licence dialog parented to this one, so the lambda needs `this`.
    eula_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { launch_eula(); });
    privacy_button = new wxButton(this, wxID_ANY, "Privacy");
    // The privacy page needs nothing from the dialog, so this lambda captures nothing and only
    // hands the address to the default browser.
    privacy_button->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { open_web_page(web::kPrivacyUrl); });
    auto* row_two = new wxBoxSizer(wxHORIZONTAL);
    row_two->Add(eula_button);
    // The stretch spacer pushes EULA to the left edge and Privacy to the right edge. This works
    // because row_two is added to the grid with wxEXPAND.
    row_two->AddStretchSpacer();
    row_two->Add(privacy_button);

    // The grid has two rows, one column and a 10-pixel vertical gap. Making column 0 growable is
    // what lets row_two stretch across the full width.
    auto* grid = new wxFlexGridSizer(2, 1, 10, 0);
    grid->AddGrowableCol(0);
    grid->Add(row_one, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, 40);
    grid->Add(row_two, 0, wxEXPAND | wxTOP, 20);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(grid, 1, wxEXPAND | wxALL, 5);
    // The dialog takes the minimum size its content needs.
    SetSizerAndFit(content);
    Centre();
    // Keyboard focus starts on the EULA button.
    eula_button->SetFocus();
}

void AboutDialog::launch_eula() {
    // The licence dialog lives on the stack and ShowModal blocks until it closes. If license.txt
    // exists but cannot be read, the runtime_error thrown by eula_text propagates out of this
    // method.
    EULADialog eula(this, info_);
    eula.ShowModal();
}

std::string eula_text(const SoftwareInfo& info) {
    // The path is a plain concatenation, so resource_directory must end with a separator: "res/"
    // gives "res/license.txt".
    const wxString path = wxString::FromUTF8(info.resource_directory + "license.txt");
    // A missing file is not an error. The notice names the expected path and the contact address,
    // and the dialog shows it in place of the agreement.
    if (!wxFileExists(path)) {
        return "The licence agreement file (" + info.resource_directory +
               "license.txt) could not be found. It is installed with Pemiko; reinstalling the program "
               "restores it.\n\n"
               "For information about the Pemiko End User License Agreement, please visit " +
               std::string(web::kContactUrl) + ".";
    }
    wxFile file;
    wxString text;
    // wxConvAuto takes the encoding from a byte-order mark when the file has one. A file that
    // exists but cannot be opened or read throws instead of returning a notice.
    if (!file.Open(path) || !file.ReadAll(&text, wxConvAuto()))
        throw std::runtime_error("The licence agreement file '" + info.resource_directory +
                                 "license.txt' could not be read.");
    // The text is returned as UTF-8 to match the FromUTF8 conversion its callers apply.
    return text.ToStdString(wxConvUTF8);
}

// The licence dialog is resizable and named "eula_frame", and it starts at 500 by 500.
EULADialog::EULADialog(wxWindow* parent, const SoftwareInfo& info)
    : wxDialog(parent, wxID_ANY, "Pemiko: End User License Agreement", wxDefaultPosition, wxSize(500, 500),
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER, "eula_frame") {
    apply_icon_and_white_background(this, info.icon);

    auto* heading = new wxStaticText(this, wxID_ANY, "Pemiko End User License Agreement");
    change_font(heading, 12);
    // The file's lines were broken for another width; the box wraps each paragraph to its own.
    text = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(joined_paragraphs(eula_text(info))),
                          wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    auto* close = new wxButton(this, wxID_ANY, "Close");
    // Close ends the modal run with wxID_CLOSE; launch_eula does not look at the code.
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(10);
    auto* heading_band = new wxBoxSizer(wxVERTICAL);
    heading_band->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 20);
    sizer->Add(heading_band, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // With proportion 1, the text box takes all the extra height when the dialog is resized.
    sizer->Add(text, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 5);
    // SetSizer rather than SetSizerAndFit, so the explicit 500 by 500 size below holds instead of
    // shrinking to the content. The minimum size limits how far the user can shrink it.
    SetSizer(sizer);
    SetMinSize(wxSize(400, 300));
    SetSize(wxSize(500, 500));
    Centre();
}

void show_about_dialog(wxWindow* parent) {
    // The dialog is modal and lives on the stack, so it is destroyed when this function returns.
    AboutDialog dialog(parent, "About Pemiko", software_info_of(parent));
    dialog.ShowModal();
}

}  // namespace pemiko
