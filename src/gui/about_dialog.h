#pragma once
// File, About: the product's logo, name, version, description, site and notice, with the
// licence agreement and the privacy page a click away.

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxTextCtrl;

namespace pemiko {

struct SoftwareInfo;

class AboutDialog : public wxDialog {
public:
    AboutDialog(wxWindow* parent, const wxString& caption, const SoftwareInfo& info);
    void launch_eula();

    wxButton* eula_button = nullptr;
    wxButton* privacy_button = nullptr;

private:
    const SoftwareInfo& info_;
};

class EULADialog : public wxDialog {
public:
    EULADialog(wxWindow* parent, const SoftwareInfo& info);
    wxTextCtrl* text = nullptr;
};

// The agreement text of "<resource folder>license.txt", or a notice when the file is missing.
std::string eula_text(const SoftwareInfo& info);

void show_about_dialog(wxWindow* parent);

}  // namespace pemiko
