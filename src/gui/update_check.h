#pragma once
// Newer releases found on the download-section page, and the offer to download one.

#include <string>
#include <vector>

namespace pemiko {

// The version text of every installer link (target containing "../../downloads/pemiko-setup-")
// whose number is strictly greater than `current_version`'s, in page order. Versions compare
// as decimal numbers: "2021.10" reads as 2021.1.
std::vector<std::string> newer_update_versions(const std::vector<std::string>& anchor_targets,
                                               const std::string& current_version);

// "Pemiko Update Available"; "Download" opens the download page. Returns whether it was taken.
bool offer_update(const std::string& latest_version);

}  // namespace pemiko
