/*
 * Offers a newer release in a modal Yes/No box relabelled Download and Later; only Download opens
 * the download page and counts as taken.
 */
#include "gui/update_check.h"

#include <wx/msgdlg.h>

#include "core/web_addresses.h"
#include "gui/desktop_helpers.h"

namespace pemiko {

bool offer_update(const std::string& latest_version) {
    wxMessageDialog dialog(nullptr,
                           wxString::FromUTF8("Pemiko version " + latest_version +
                                              " is now available!\n\nWould you like to download the update?"),
                           "Pemiko Update Available", wxYES_NO | wxICON_INFORMATION | wxCENTRE);
    dialog.SetYesNoLabels("Download", "Later");
    // Closing the box any other way counts as Later.
    if (dialog.ShowModal() != wxID_YES) return false;
    open_web_page(web::kDownloadPageUrl);
    return true;
}

}  // namespace pemiko
