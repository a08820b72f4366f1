/*
 * Wraps the desktop facilities the program uses: notification banners, the folder chooser and the
 * default browser.
 */
#include "gui/desktop_helpers.h"

#include <wx/dirdlg.h>
#include <wx/icon.h>
#include <wx/notifmsg.h>
#include <wx/utils.h>

#include "core/software_info.h"
#include "gui/settings_prompts.h"

namespace pemiko {

void show_notification(wxWindow* parent, const wxString& title, const wxString& message) {
    wxNotificationMessage banner(title, message, parent);
    wxIcon icon;
    // If the .ico file fails to load, the banner is shown without an icon.
    if (icon.LoadFile(wxString::FromUTF8(SoftwareInfo::instance().icon), wxBITMAP_TYPE_ICO))
        banner.SetIcon(icon);
    // Timeout_Auto leaves the banner's display time to the platform.
    banner.Show(wxNotificationMessage::Timeout_Auto);
}

std::optional<std::string> ask_for_directory(wxWindow* parent) {
    wxDirDialog dialog(parent, "Choose default save folder", wxEmptyString, wxDD_DEFAULT_STYLE);
    // Any result other than OK, including closing the dialog, counts as a cancel.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetPath().ToStdString(wxConvUTF8);
}

std::string directory_chooser(wxWindow* parent) {
    auto chosen = ask_for_directory(parent);
    // On a cancel, end_program_now is called before the optional is read.
    if (!chosen) end_program_now();
    return *chosen;
}

void open_web_page(const std::string& address) {
    // wxBROWSER_NEW_WINDOW asks the browser for a new window or tab rather than reusing the
    // current page.
    wxLaunchDefaultBrowser(wxString::FromUTF8(address), wxBROWSER_NEW_WINDOW);
}

}  // namespace pemiko
