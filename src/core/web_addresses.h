#pragma once
// The web addresses the program talks to, in one place. They are settings of ours; the hosts
// are reserved example hosts until the product has its own.

namespace pemiko::web {

// Asked with HEAD "/" to tell whether the internet can be reached.
inline constexpr const char* kInternetCheckUrl = "http://connectivity.example.com/";
// The download section, whose anchors link the installers as "../../downloads/pemiko-setup-...".
inline constexpr const char* kDownloadSectionUrl = "https://pemiko.example.org/pages/download/index.html";
// Opened in the browser when the user accepts an update.
inline constexpr const char* kDownloadPageUrl = "https://pemiko.example.org/download";
// Time limit for fetching the download section.
inline constexpr double kPageFetchTimeoutSeconds = 5.0;
// Opened from the menus and the About dialog; the product site itself is SoftwareInfo::website.
inline constexpr const char* kDocumentationUrl = "https://pemiko.example.org/docs";  // + "#commands" etc.
inline constexpr const char* kContactUrl = "https://pemiko.example.org/contact";
inline constexpr const char* kPrivacyUrl = "https://pemiko.example.org/privacy";

}  // namespace pemiko::web
