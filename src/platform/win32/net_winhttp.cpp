// The internet check and page fetching over WinHTTP, which ships with Windows and verifies
// HTTPS certificates against the system's store.
#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/utf8.h"
#include "platform/api/net.h"

namespace pemiko {

namespace {

struct HandleCloser {
    void operator()(void* h) const {
        if (h) WinHttpCloseHandle(h);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct Target {
    std::wstring host;
    std::wstring path;
    INTERNET_PORT port = 0;
    bool secure = false;
};

std::wstring wide(std::string_view utf8) {
    const auto u16 = utf16_from_utf8(utf8);
    return std::wstring(u16.begin(), u16.end());
}

std::optional<Target> crack(const std::string& url) {
    const std::wstring w = wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    parts.dwSchemeLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(w.c_str(), static_cast<DWORD>(w.size()), 0, &parts)) return std::nullopt;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
    Target t;
    t.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    t.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.lpszExtraInfo) t.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (t.path.empty()) t.path = L"/";
    t.port = parts.nPort;
    t.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return t;
}

int to_milliseconds(double seconds) { return seconds <= 0 ? 1 : static_cast<int>(seconds * 1000.0 + 0.5); }

struct Request {
    Handle session, connection, request;
};

// Opens a request whose every phase (name lookup, connect, send, receive) is limited to
// `timeout_seconds`.
std::optional<Request> open_request(const Target& t, const wchar_t* method, const std::wstring& path,
                                    double timeout_seconds) {
    Request r;
    r.session.reset(WinHttpOpen(L"Pemiko", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                WINHTTP_NO_PROXY_BYPASS, 0));
    if (!r.session) return std::nullopt;
    const int ms = to_milliseconds(timeout_seconds);
    WinHttpSetTimeouts(r.session.get(), ms, ms, ms, ms);
    r.connection.reset(WinHttpConnect(r.session.get(), t.host.c_str(), t.port, 0));
    if (!r.connection) return std::nullopt;
    r.request.reset(WinHttpOpenRequest(r.connection.get(), method, path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                       WINHTTP_DEFAULT_ACCEPT_TYPES, t.secure ? WINHTTP_FLAG_SECURE : 0));
    if (!r.request) return std::nullopt;
    return r;
}

}  // namespace

bool check_internet_connection(const std::string& url, double timeout_seconds) {
    const auto target = crack(url);
    if (!target) return false;
    auto r = open_request(*target, L"HEAD", L"/", timeout_seconds);
    // The request going out is the whole test; no response is read.
    return r && WinHttpSendRequest(r->request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                   WINHTTP_NO_REQUEST_DATA, 0, 0, 0);
}

std::optional<std::string> fetch_page(const std::string& url, double timeout_seconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(
                                             std::chrono::duration<double>(timeout_seconds));
    const auto target = crack(url);
    if (!target) return std::nullopt;
    auto r = open_request(*target, L"GET", target->path, timeout_seconds);
    if (!r) return std::nullopt;
    HINTERNET request = r->request.get();
    if (!WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request, nullptr))
        return std::nullopt;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX) ||
        status >= 400)
        return std::nullopt;
    std::string body;
    for (;;) {
        if (clock::now() > deadline) return std::nullopt;
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request, &available)) return std::nullopt;
        if (available == 0) break;
        std::string chunk(available, '\0');
        DWORD read = 0;
        if (!WinHttpReadData(request, chunk.data(), available, &read)) return std::nullopt;
        body.append(chunk, 0, read);
    }
    return body;
}

}  // namespace pemiko
