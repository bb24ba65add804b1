/*
 * Runs each accepted connection of the HTTP library's server through its own loop, with limits on
 * bytes per request, requests per connection, the idle wait between requests and each socket read
 * or write. process_and_close_socket wraps the socket in a BoundedStream and waits for a request
 * unless bytes are already buffered. It then gives the stream a fresh budget and hands it to the
 * library's process_request, repeating until a limit or the connection ends the loop.
 */
#include "serve/bounded_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace palavrine {

namespace {

// Stopping is noticed this often while a connection waits for its next request.
constexpr int kStopCheckMilliseconds = 50;

// Retries a poll that a signal interrupted. Any reported event counts as ready, including an error
// or a hang-up, which the following read or write then meets.
bool ready(int fd, short events, int milliseconds) {
    pollfd entry{fd, events, 0};
    int result = 0;
    do
        result = ::poll(&entry, 1, milliseconds);
    while (result < 0 && errno == EINTR);
    return result > 0;
}

// For a family other than IPv4 or IPv6, the port is left as it was and ip becomes empty.
void addressText(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A connection's socket for the library, read through a buffer (the library reads headers a byte at a
// time) and within each request's budget of bytes.
class BoundedStream final : public httplib::Stream {
  public:
    BoundedStream(int fd, int ioMilliseconds) : fd_(fd), ioMilliseconds_(ioMilliseconds) {}

    void startRequest(std::size_t budget) { budget_ = budget; }
    bool budgetSpent() const { return budget_ == 0; }
    bool hasBuffered() const { return offset_ < filled_; }

    bool is_readable() const override { return hasBuffered() || ready(fd_, POLLIN, ioMilliseconds_); }
    bool is_writable() const override { return ready(fd_, POLLOUT, ioMilliseconds_); }

    ssize_t read(char* data, size_t size) override {
        // Once the budget is spent, the library sees every further read of this request fail.
        if (budget_ == 0)
            return -1;
        if (!hasBuffered()) {
            if (!ready(fd_, POLLIN, ioMilliseconds_))
                return -1;
            ssize_t got = 0;
            do
                got = ::recv(fd_, buffer_, sizeof buffer_, 0);
            while (got < 0 && errno == EINTR);
            if (got <= 0)
                return got;
            offset_ = 0;
            filled_ = static_cast<std::size_t>(got);
        }
        // Takes no more than the caller asked for, the bytes left in the buffer, or the remaining
        // budget. A one-byte header read takes one buffered byte without a new recv.
        const std::size_t taken = std::min({size, filled_ - offset_, budget_});
        std::memcpy(data, buffer_ + offset_, taken);
        offset_ += taken;
        budget_ -= taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE. A partial send is
        // returned to the library as it is.
        do
            sent = ::send(fd_, data, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressText(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressText(address, ip, port);
    }
    socket_t socket() const override { return fd_; }

  private:
    int fd_;
    int ioMilliseconds_;
    std::size_t budget_ = 0;
    char buffer_[4096];
    std::size_t offset_ = 0;
    std::size_t filled_ = 0;
};

} // namespace

BoundedServer::BoundedServer(std::size_t requestBytes, std::size_t requestsPerConnection, int idleSeconds,
                             int ioSeconds)
    : requestBytes_(requestBytes), requestsPerConnection_(requestsPerConnection),
      idleMilliseconds_(idleSeconds * 1000), ioMilliseconds_(ioSeconds * 1000) {
    // What the library writes into its Keep-Alive header.
    set_keep_alive_max_count(requestsPerConnection);
    set_keep_alive_timeout(idleSeconds);
}

bool BoundedServer::waitForRequest(int fd) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(idleMilliseconds_);
    // The loop ends without a request once the listening socket is INVALID_SOCKET, as when the
    // server stops. Polling in short slices lets that be noticed within kStopCheckMilliseconds.
    while (svr_sock_ != INVALID_SOCKET) {
        if (ready(fd, POLLIN, kStopCheckMilliseconds))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
    return false;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    // A response goes out as its headers and then its body; without this the body's last segment would
    // wait for the phone's delayed acknowledgement of the headers, some 40 ms on every kept connection.
    const int noDelay = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    BoundedStream stream(sock, ioMilliseconds_);
    bool answered = false;
    for (std::size_t served = 0; served < requestsPerConnection_; ++served) {
        // Bytes already buffered may hold the next pipelined request, which a poll on the socket
        // would not show, so the wait is skipped then.
        if (!stream.hasBuffered() && !waitForRequest(sock))
            break;
        stream.startRequest(requestBytes_);
        bool closed = false;
        // On the last request allowed, the library is told to close the connection after
        // answering. The empty callback adds nothing to the request.
        answered =
            process_request(stream, served + 1 == requestsPerConnection_, closed, [](httplib::Request&) {});
        // A spent budget would fail every further read, so the connection ends there.
        if (!answered || closed || stream.budgetSpent())
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    // The result of the last request handled, or false when no request arrived.
    return answered;
}

} // namespace palavrine
