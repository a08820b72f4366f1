/*
 * Turns installer link targets into version texts and keeps those newer than the running version.
 * installer_version_text strips the link mark and ".exe" and turns dashes into dots.
 * is_newer_version compares the texts through float_in, newer_versions filters the links with it,
 * and latest_newer_version reduces that list to one.
 */
#include "core/update_check.h"

#include "core/line_language.h"
#include "core/text_util.h"

namespace pemiko {

std::optional<std::string> installer_version_text(std::string_view link_target) {
    if (!contains(link_target, kInstallerLinkMark)) return std::nullopt;
    // The mark is removed wherever it occurs, not only as a prefix; a target ending in
    // "2021-5.exe" after the mark becomes "2021-5.exe", then "2021-5", then "2021.5".
    std::string version = replace_all(link_target, kInstallerLinkMark, "");
    version = replace_all(version, ".exe", "");
    return replace_all(version, "-", ".");
}

bool is_newer_version(std::string_view latest, std::string_view current) {
    return float_in(latest) > float_in(current);
}

std::vector<std::string> newer_versions(const std::vector<std::string>& link_targets,
                                        std::string_view current) {
    std::vector<std::string> newer;
    for (const auto& target : link_targets) {
        auto version = installer_version_text(target);
        if (version && is_newer_version(*version, current)) newer.push_back(std::move(*version));
    }
    return newer;
}

std::optional<std::string> latest_newer_version(const std::vector<std::string>& link_targets,
                                                std::string_view current) {
    std::optional<std::string> latest;
    for (auto& version : newer_versions(link_targets, current))
        if (!latest || is_newer_version(version, *latest)) latest = std::move(version);
    return latest;
}

}  // namespace pemiko
