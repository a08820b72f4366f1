#pragma once
// The little networking the program does: the internet check and the update page.

#include <optional>
#include <string>
#include <vector>

namespace pemiko {

// HEAD "/" on `url` with a time-out; true when the request went out and the connection closed
// without error.
bool check_internet_connection(const std::string& url, double timeout_seconds = 0.2);

// GETs a page as text (HTTPS verified); nothing on any failure or after the time limit.
std::optional<std::string> fetch_page(const std::string& url, double timeout_seconds);

// Link targets (href) of every anchor element of an HTML page, in document order.
std::vector<std::string> anchor_targets(const std::string& html);

}  // namespace pemiko
