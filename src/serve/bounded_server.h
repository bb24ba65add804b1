#pragma once

#include <httplib.h>

#include <cstddef>

namespace palavrine {

// The library's HTTP server with connections that a client on the network cannot make expensive: each
// request may send at most `requestBytes` (the library bounds every header line, not how many come),
// a connection serves at most `requestsPerConnection` requests and waits `idleSeconds` for the next
// one only while the server runs, every read and write waits at most `ioSeconds`, and a client that
// went away never raises SIGPIPE. Requests are still read and answered by the library.
class BoundedServer : public httplib::Server {
  public:
    BoundedServer(std::size_t requestBytes, std::size_t requestsPerConnection, int idleSeconds,
                  int ioSeconds);

  private:
    bool process_and_close_socket(socket_t sock) override;
    bool waitForRequest(int fd) const;

    std::size_t requestBytes_;
    std::size_t requestsPerConnection_;
    int idleMilliseconds_;
    int ioMilliseconds_;
};

} // namespace palavrine
