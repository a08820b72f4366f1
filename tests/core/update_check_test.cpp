/*
 * Checks how installer links on a download page become version texts and which of them count as
 * newer. installer_version_text reads one link target, and is_newer_version compares two texts.
 * newer_versions and latest_newer_version run both over a page's anchors.
 */
#include "core/update_check.h"

#include <gtest/gtest.h>

namespace pemiko {
namespace {

// A target yields a text only when its file name follows the installer pattern, and the dash
// between its two numbers becomes a dot. Text before the downloads part stays in front, as the
// third case shows. An empty target or another file name gives nullopt.
TEST(UpdateCheck, InstallerLinksGiveVersionTexts) {
    struct Case {
        const char* target;
        std::optional<std::string> version;
    };
    const Case cases[] = {
        {"../../downloads/pemiko-setup-2021-5.exe", "2021.5"},
        {"../../downloads/pemiko-setup-2021-10.exe", "2021.10"},
        {"https://host/x/../../downloads/pemiko-setup-2022-1.exe", "https://host/x/2022.1"},
        {"../../downloads/other-2022-1.exe", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(installer_version_text(c.target), c.version);
    }
}

// A text without a fraction ("2021") or without a number ("beta") is not newer than the current
// version.
TEST(UpdateCheck, VersionsCompareAsTheirFirstDecimalNumber) {
    struct Case {
        const char* latest;
        bool newer;
    };
    // 2021.10 reads as 2021.1 and is not newer than 2021.4.
    for (const Case& c : {Case{"2021.10", false}, Case{"2022.1", true}, Case{"2021.4", false},
                          Case{"2021.5", true}, Case{"2021", false}, Case{"beta", false}}) {
        SCOPED_TRACE(c.latest);
        EXPECT_EQ(is_newer_version(c.latest, "2021.4"), c.newer);
    }
}

TEST(UpdateCheck, EveryNewerInstallerLinkIsReportedInPageOrder) {
    const std::vector<std::string> anchors = {
        "../../index.html",
        "../../downloads/pemiko-setup-2022-1.exe",
        "../../downloads/pemiko-setup-2021-10.exe",
        "../../downloads/pemiko-setup-2023-2.exe",
    };
    // The 2021-10 link reads as 2021.10, which compares as older, so only the other two installers
    // are reported, in the order the page lists them.
    EXPECT_EQ(newer_versions(anchors, "2021.4"), (std::vector<std::string>{"2022.1", "2023.2"}));
    EXPECT_TRUE(newer_versions(anchors, "2024.1").empty());
    EXPECT_EQ(latest_newer_version(anchors, "2021.4"), "2023.2");
    EXPECT_EQ(latest_newer_version(anchors, "2024.1"), std::nullopt);
    // The suffixes cycle through 0 to 8, so the greatest, 2022.8, must be found among 1000 links
    // full of repeats.
    std::vector<std::string> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back("../../downloads/pemiko-setup-2022-" + std::to_string(i % 9) + ".exe");
    EXPECT_EQ(latest_newer_version(many, "2021.4"), "2022.8");
}

}  // namespace
}  // namespace pemiko
