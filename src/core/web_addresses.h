#pragma once
// Web addresses the program reaches.

#include <string_view>

namespace pemiko {

// Host of the internet check behind the variable internet.conn (a HEAD request for "/").
inline constexpr std::string_view kInternetCheckUrl = "http://example.com/";

}  // namespace pemiko
