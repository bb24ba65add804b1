#pragma once

#include "tabroom/command_outcome.h"

#include <memory>
#include <string>
#include <vector>

namespace palavrine {

struct ServeOptions {
    std::string settingsPath;
    std::string bind = "127.0.0.1"; // loopback unless another address is named
    int port = 8080;                // 0: any free port
    int portAttempts = 1;           // ports tried upwards from `port` while they are taken
    bool showMotion = false;
};

// The read-only page server of a tournament: the live views of the current round and the published
// pages, over HTTP, from a few worker threads. It reads the tournament's files on its own and never
// writes one; GET and HEAD only.
class PageServer {
  public:
    PageServer();
    ~PageServer(); // stops
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Binds and starts serving in the background; refused with the reason when the tournament file
    // cannot be read or no port could be bound.
    CommandOutcome start(const ServeOptions& options);
    // Closes the listening socket, lets the requests in progress finish and joins every thread.
    void stop();
    bool running() const;
    int port() const;
    // Where the pages can be reached: "http://ADDRESS:PORT/", one per address of this computer when
    // bound to all of them (those other computers can reach first).
    std::vector<std::string> addresses() const;

    // Both take effect with the next request.
    void setShowMotion(bool show);
    void setTournament(const std::string& settingsPath);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The addresses of the computer under which a server bound to `bind` can be reached, as URLs.
std::vector<std::string> servedAddresses(const std::string& bind, int port);

// "Serving at http://...:8080/, http://127.0.0.1:8080/" while serving, for a status line.
std::string servingStatus(const std::vector<std::string>& addresses);
// The message of a server that could not start.
std::string serveRefusalMessage(const CommandOutcome& refusal);

} // namespace palavrine
