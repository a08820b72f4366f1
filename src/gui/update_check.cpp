#include "gui/update_check.h"

#include <charconv>

#include <wx/msgdlg.h>

#include "core/text_util.h"
#include "gui/desktop_helpers.h"
#include "gui/web_addresses.h"

namespace pemiko {

namespace {

constexpr const char* kInstallerPrefix = "../../downloads/pemiko-setup-";

// The first decimal number in the text, 0 when there is none.
double first_number_in(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts_number = (text[i] >= '0' && text[i] <= '9') ||
                                   ((text[i] == '-' || text[i] == '.') && i + 1 < text.size() &&
                                    text[i + 1] >= '0' && text[i + 1] <= '9');
        if (!starts_number) continue;
        // from_chars ignores the locale that the toolkit installs.
        double value = 0.0;
        std::from_chars(text.data() + i, text.data() + text.size(), value);
        return value;
    }
    return 0.0;
}

}  // namespace

std::vector<std::string> newer_update_versions(const std::vector<std::string>& anchor_targets,
                                               const std::string& current_version) {
    const double current = first_number_in(current_version);
    std::vector<std::string> newer;
    for (const auto& target : anchor_targets) {
        if (!contains(target, kInstallerPrefix)) continue;
        const std::string latest = replace_all(replace_all(replace_all(target, kInstallerPrefix, ""), ".exe", ""), "-", ".");
        if (first_number_in(latest) > current) newer.push_back(latest);
    }
    return newer;
}

bool offer_update(const std::string& latest_version) {
    wxMessageDialog dialog(nullptr,
                           wxString::FromUTF8("Pemiko version " + latest_version +
                                              " is now available!\n\nWould you like to download the update?"),
                           "Pemiko Update Available", wxYES_NO | wxICON_INFORMATION | wxCENTRE);
    dialog.SetYesNoLabels("Download", "Later");
    if (dialog.ShowModal() != wxID_YES) return false;
    open_web_page(web::kDownload);
    return true;
}

}  // namespace pemiko
