#include <curl/curl.h>

#include <mutex>

#include "platform/api/net.h"

namespace pemiko {

namespace {

struct Easy {
    CURL* handle;
    Easy() : handle(nullptr) {
        static std::once_flag global_once;
        std::call_once(global_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        handle = curl_easy_init();
    }
    ~Easy() {
        if (handle) curl_easy_cleanup(handle);
    }
};

long to_milliseconds(double seconds) { return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000 + 0.5); }

// What every request shares: only web protocols, a hard time limit, no signals (we run on any
// thread), peers verified.
void common_options(CURL* c, const std::string& url, double timeout_seconds) {
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, to_milliseconds(timeout_seconds));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, to_milliseconds(timeout_seconds));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
}

// A page larger than this is no download page; a hostile server could send gigabytes.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

size_t append_body(char* data, size_t size, size_t count, void* out) {
    auto& body = *static_cast<std::string*>(out);
    const std::size_t n = size * count;
    // Returning less than given makes the transfer fail.
    if (n > kMaxBodyBytes - body.size()) return 0;
    body.append(data, n);
    return n;
}

}  // namespace

bool check_internet_connection(const std::string& url, double timeout_seconds) {
    Easy easy;
    if (!easy.handle) return false;
    common_options(easy.handle, url, timeout_seconds);
    curl_easy_setopt(easy.handle, CURLOPT_NOBODY, 1L);  // HEAD
    return curl_easy_perform(easy.handle) == CURLE_OK;
}

std::optional<std::string> fetch_page(const std::string& url, double timeout_seconds) {
    Easy easy;
    if (!easy.handle) return std::nullopt;
    std::string body;
    common_options(easy.handle, url, timeout_seconds);
    curl_easy_setopt(easy.handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.handle, CURLOPT_MAXREDIRS, 5L);
    // A redirect may not lower the protection of the request. No compressed encodings are
    // asked for: a small answer could unpack to gigabytes.
    if (url.rfind("https:", 0) == 0) curl_easy_setopt(easy.handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(easy.handle) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) return std::nullopt;
    return body;
}

}  // namespace pemiko
