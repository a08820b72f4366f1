#pragma once
// A tiny HTTP server on 127.0.0.1 for the network tests: it answers every request with one
// fixed response after an optional delay, and records the request lines it saw.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pemiko::testing {

class LocalHttpServer {
public:
    // `response` is sent verbatim; with `delay_seconds` the server waits that long first.
    explicit LocalHttpServer(std::string response, double delay_seconds = 0);
    ~LocalHttpServer();

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    std::vector<std::string> request_lines() const;

    // A port on 127.0.0.1 on which nothing listens.
    static int closed_port();
    static std::string ok_response(const std::string& body);

private:
    void serve();

    std::string response_;
    double delay_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> request_lines_;
    std::thread thread_;
};

}  // namespace pemiko::testing
