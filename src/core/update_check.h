#pragma once
// The comparison behind the update check: installer links on the download page carry the
// version with dashes ("../../downloads/pemiko-setup-2021-5.exe" is version "2021.5"), and a
// version is newer when its first number is larger.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemiko {

inline constexpr std::string_view kInstallerLinkMark = "../../downloads/pemiko-setup-";

// The version text of an installer link, or nothing for a link that is not an installer's.
std::optional<std::string> installer_version_text(std::string_view link_target);

// Versions compare as the first decimal number in each text ("2021.10" reads as 2021.1).
bool is_newer_version(std::string_view latest, std::string_view current);

// The version texts of every installer link newer than `current`, in link order.
std::vector<std::string> newer_versions(const std::vector<std::string>& link_targets,
                                        std::string_view current);

// The newest of newer_versions() (the first of equals), which the one notice offers: a page
// with many newer installers must not open a dialog for each.
std::optional<std::string> latest_newer_version(const std::vector<std::string>& link_targets,
                                                std::string_view current);

}  // namespace pemiko
