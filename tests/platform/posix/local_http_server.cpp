#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace pemiko::testing {

namespace {
// Port 0 lets the kernel choose a free port, which getsockname reads back into `port`.
int bound_socket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

LocalHttpServer::LocalHttpServer(std::string response, double delay_seconds)
    : response_(std::move(response)), delay_(delay_seconds) {
    listen_fd_ = bound_socket(port_);
    listen(listen_fd_, 16);
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    close(listen_fd_);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::request_lines() const {
    std::lock_guard lock(mutex_);
    return request_lines_;
}

// The socket is bound but never listened on and is closed at once, leaving a port with nothing
// bound to it.
int LocalHttpServer::closed_port() {
    int port = 0;
    close(bound_socket(port));
    return port;
}

std::string LocalHttpServer::ok_response(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void LocalHttpServer::serve() {
    while (!stop_) {
        pollfd p{listen_fd_, POLLIN, 0};
        // The 20 ms poll timeout bounds how long the destructor waits for stop_ to be seen.
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = accept(listen_fd_, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd c{client, POLLIN, 0};
            // Reading stops after 2 s of silence or at end of stream; the partial request is still
            // recorded and answered.
            if (poll(&c, 1, 2000) <= 0) break;
            const ssize_t n = read(client, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            request_lines_.push_back(request.substr(0, request.find("\r\n")));
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(delay_);
        // Sleeping in 5 ms steps lets a stopping server cut the delay short.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::size_t sent = 0;
        while (sent < response_.size()) {
            // MSG_NOSIGNAL keeps a client that hung up from raising SIGPIPE; the send fails
            // instead and the loop gives up.
            const ssize_t n = send(client, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(client);
    }
}

}  // namespace pemiko::testing
