#pragma once
// The offer to download a newer release found by the update check.

#include <string>

namespace pemiko {

// "Pemiko Update Available"; "Download" opens the download page. Returns whether it was taken.
bool offer_update(const std::string& latest_version);

}  // namespace pemiko
