// The WinHTTP client against a small HTTP server of the test's own on the loopback address.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/net.h"

namespace pemiko {

namespace {

class LoopbackServer {
public:
    // Answers every request with `response`; with an empty response, accepts and stays silent.
    explicit LoopbackServer(std::string response) : response_(std::move(response)) {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        int size = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size);
        port_ = ntohs(addr.sin_port);
        listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        closesocket(listener_);  // ends accept()
        thread_.join();
        WSACleanup();
    }

    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<std::string> request_lines() {
        std::lock_guard lock(mutex_);
        return request_lines_;
    }

private:
    void serve() {
        for (;;) {
            SOCKET client = accept(listener_, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, n);
            }
            {
                std::lock_guard lock(mutex_);
                request_lines_.push_back(request.substr(0, request.find("\r\n")));
            }
            if (response_.empty()) {
                Sleep(1500);  // a server that never answers in time
            } else {
                const bool head = request.rfind("HEAD ", 0) == 0;
                const std::string reply =
                    head ? response_.substr(0, response_.find("\r\n\r\n") + 4) : response_;
                send(client, reply.data(), static_cast<int>(reply.size()), 0);
            }
            shutdown(client, SD_BOTH);
            closesocket(client);
        }
    }

    std::string response_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> request_lines_;
};

std::string ok_response(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A port on which nothing listens.
std::string closed_port_url() {
    std::string url;
    {
        LoopbackServer server(ok_response(""));
        url = server.url();
    }
    return url;
}

}  // namespace

TEST(WinHttp, FetchesAPageAsText) {
    const std::string body =
        "<html><a href=\"../../downloads/pemiko-setup-2021-5.exe\">new</a> caf\xC3\xA9</html>";
    LoopbackServer server(ok_response(body));
    EXPECT_EQ(fetch_page(server.url("/downloads/index.html?x=1"), 5.0), body);
    EXPECT_EQ(server.request_lines(), std::vector<std::string>{"GET /downloads/index.html?x=1 HTTP/1.1"});
}

TEST(WinHttp, NothingForErrorsRefusalsAndSilence) {
    LoopbackServer missing(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    EXPECT_EQ(fetch_page(missing.url("/gone"), 5.0), std::nullopt);
    EXPECT_EQ(fetch_page(closed_port_url(), 5.0), std::nullopt);
    EXPECT_EQ(fetch_page("not a web address", 5.0), std::nullopt);
    EXPECT_EQ(fetch_page("ftp://127.0.0.1/file", 5.0), std::nullopt);
    LoopbackServer silent("");
    EXPECT_EQ(fetch_page(silent.url("/slow"), 0.3), std::nullopt);
}

TEST(WinHttp, InternetCheckSendsHeadForTheRoot) {
    LoopbackServer server(ok_response("ignored"));
    EXPECT_TRUE(check_internet_connection(server.url("/some/page"), 2.0));
    // The server may see the request after the check has returned.
    for (int i = 0; i < 100 && server.request_lines().empty(); ++i) Sleep(20);
    EXPECT_EQ(server.request_lines(), std::vector<std::string>{"HEAD / HTTP/1.1"});

    EXPECT_FALSE(check_internet_connection(closed_port_url(), 0.2));
    EXPECT_FALSE(check_internet_connection("not a web address", 0.2));
}

}  // namespace pemiko
