#pragma once
// Every web address the program opens or fetches, in one place.

namespace pemiko::web {

inline constexpr const char* kProductSite = "https://pemiko.example.org";
inline constexpr const char* kDocumentation = "https://pemiko.example.org/docs";
inline constexpr const char* kContact = "https://pemiko.example.org/contact";
inline constexpr const char* kPrivacy = "https://pemiko.example.org/privacy";
// The page whose anchors link the installers as "../../downloads/pemiko-setup-<version>.exe".
inline constexpr const char* kDownloadSection = "https://pemiko.example.org/en/download/index.html";
inline constexpr const char* kDownload = "https://pemiko.example.org/download";
// Host asked by the internet check (HEAD "/").
inline constexpr const char* kInternetCheckHost = "https://pemiko.example.org";

// The update page is fetched on the GUI thread at start-up, so its fetch is kept short.
inline constexpr double kUpdatePageTimeLimitSeconds = 2.0;

}  // namespace pemiko::web
