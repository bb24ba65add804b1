/*
 * Runs the HTTP server for the live views and the published pages on a thread of its own. start()
 * checks that the settings file reads, builds an Impl holding a BoundedServer, a ServedRoundCache
 * and the motion flag, binds a port, and waits until the listener is running; stop() and the
 * destructor end and join that thread. Every request goes through the pre-routing handler to
 * Impl::respond, which takes the current cache under a mutex and answers from that cache's current
 * round, either with its prepared bodies or with a page built for the request. setShowMotion and
 * setTournament change what later requests see while the server keeps running.
 */
#include "serve/page_server.h"

#include "model/tournament.h"
#include "serve/bounded_server.h"
#include "serve/draw_views.h"
#include "serve/published_pages.h"
#include "serve/served_round.h"
#include "serve/web_text.h"
#include "store/settings_file.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <ifaddrs.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace palavrine {

namespace {

// A hall of phones asks in bursts; a few workers answer from the cached round faster than the network
// carries it. Connections are kept only briefly so that idle phones do not hold the workers.
constexpr std::size_t kWorkerThreads = 8;
constexpr std::size_t kRequestsPerConnection = 4;
constexpr int kKeepAliveSeconds = 2;
constexpr int kReadWriteSeconds = 5;
// The request line and headers of a browser take a kilobyte or two.
constexpr std::size_t kRequestBytes = 16 * 1024;

// These are the projector defaults, used when a request omits a parameter or gives one that does
// not parse. Both lie inside the ranges that respond clamps to.
constexpr int kProjectorRows = 8;
constexpr int kProjectorSeconds = 15;

// The whole text must parse as a decimal int; otherwise, or on overflow, the fallback is used. A
// parsed value is clamped. For example, with a range of 4 to 30, "50" gives 30, "-3" gives 4, and
// "8x" or "+8" gives the fallback.
int numberParameter(const httplib::Request& request, const char* name, int fallback, int least, int most) {
    const std::string text = request.get_param_value(name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return fallback;
    return std::clamp(value, least, most);
}

// Published pages are looked up beside the settings file. Making the path absolute first gives a
// bare "settings" a real parent folder rather than an empty one. If absolute() fails, the path is
// used as given.
std::string folderOf(const std::string& settingsPath) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(settingsPath, error);
    return (error ? std::filesystem::path(settingsPath) : absolute).parent_path().string();
}

// Reads into a throwaway tournament only to learn whether the file reads, before anything is
// started.
bool readable(const std::string& settingsPath) {
    Tournament tournament;
    return readSettings(tournament, settingsPath);
}

void answer(httplib::Response& response, int status, std::string body, const char* type) {
    response.status = status;
    response.set_content(std::move(body), type);
}

void answerStatus(httplib::Response& response, int status, const char* title, const char* text) {
    answer(response, status, statusPageHtml(status, title, text), "text/html; charset=utf-8");
}

// One of the round's prepared bodies, compressed when the client takes it so. The compressed body goes
// out through a provider of known length, which the library sends as it is.
void answerPrepared(const httplib::Request& request, httplib::Response& response,
                    const std::shared_ptr<const ServedRound>& round, const std::string& plain,
                    const std::string& compressed, const char* type) {
    // Vary tells caches that the body depends on Accept-Encoding. The plain body is sent when no
    // compressed one was prepared or the client does not take gzip.
    response.set_header("Vary", "Accept-Encoding");
    if (compressed.empty() || !acceptsGzip(request.get_header_value("Accept-Encoding"))) {
        answer(response, 200, plain, type);
        return;
    }
    response.status = 200;
    response.set_header("Content-Encoding", "gzip");
    // `compressed` is a reference into the round, and the lambda holds `round` so that round stays
    // alive until the library has sent every byte, even if the cache has moved on to a newer round
    // by then.
    response.set_content_provider(
        compressed.size(), type,
        [round, &compressed](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(compressed.data() + offset, length);
        });
}

std::string urlHost(const std::string& address) {
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

} // namespace

// The Impl is reached through one heap pointer, so the references captured by the handlers and the
// listener stay valid after start() moves it into impl_. Worker threads read showMotion while
// setShowMotion writes it, hence the atomic. The cache pointer is swapped under cacheMutex.
struct PageServer::Impl {
    BoundedServer server{kRequestBytes, kRequestsPerConnection, kKeepAliveSeconds, kReadWriteSeconds};
    std::thread listener;
    std::string bind;
    int port = 0;
    std::atomic<bool> showMotion{false};
    std::mutex cacheMutex;
    std::shared_ptr<ServedRoundCache> cache;

    std::shared_ptr<ServedRoundCache> currentCache() {
        std::lock_guard lock(cacheMutex);
        return cache;
    }

    void respond(const httplib::Request& request, httplib::Response& response);
};

// The headers are set first, so every answer carries them, errors included.
void PageServer::Impl::respond(const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-cache");
    if (request.method != "GET" && request.method != "HEAD") {
        response.set_header("Allow", "GET, HEAD");
        // A body the server will not read must not be taken for the next request.
        response.set_header("Connection", "close");
        answerStatus(response, 405, "Method Not Allowed", "This server only shows pages.");
        return;
    }
    // The round is taken once, so every part of this answer comes from the same snapshot even if a
    // newer round arrives meanwhile.
    const std::shared_ptr<ServedRoundCache> served = currentCache();
    const std::shared_ptr<const ServedRound> round = served->current();
    // When the settings cannot be read, the client gets 503 with Retry-After rather than an empty
    // page.
    if (!round->settingsRead) {
        response.set_header("Retry-After", "5");
        answerStatus(response, 503, "Service Unavailable", "The tournament file cannot be read just now.");
        return;
    }
    const bool motion = showMotion.load();
    const std::string& path = request.path;
    const char* const html = "text/html; charset=utf-8";
    // The live views run their own small script and style; the published pages need neither.
    const char* const viewPolicy =
        "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
        "form-action 'self'; frame-ancestors 'none'";
    const char* const pagePolicy = "default-src 'self'; script-src 'none'; object-src 'none'; "
                                   "frame-ancestors 'none'";
    // The same round number and motion flag go to both the listing and the reading of published
    // pages, so the two agree.
    const PageRules rules{round->snapshot.round, motion};
    if (path == "/" || path == "/pages" || path == "/pages/") {
        response.set_header("Content-Security-Policy", viewPolicy);
        answer(response, 200,
               startPageHtml(round->snapshot, publishedFolders(folderOf(served->settingsPath()), rules)),
               html);
    } else if (path == "/draw") {
        response.set_header("Content-Security-Policy", viewPolicy);
        // Without a query, the prepared body is picked by the motion flag used as index 0 or 1. A
        // query needs its own page, built for this request.
        const std::string query = request.get_param_value("q");
        if (query.empty())
            answerPrepared(request, response, round, round->drawPage[motion], round->drawPageGzip[motion],
                           html);
        else
            answer(response, 200, drawPageHtml(round->snapshot, motion, query), html);
    } else if (path == "/projector") {
        // The clamps keep rows at least 4, so projectorPageHtml never divides by zero. They also
        // keep seconds from 5 to 300 and page from 1 to 1000.
        response.set_header("Content-Security-Policy", viewPolicy);
        answer(response, 200,
               projectorPageHtml(round->snapshot, motion, numberParameter(request, "page", 1, 1, 1000),
                                 numberParameter(request, "rows", kProjectorRows, 4, 30),
                                 numberParameter(request, "seconds", kProjectorSeconds, 5, 300)),
               html);
    } else if (path == "/draw.json") {
        answerPrepared(request, response, round, round->drawJson[motion], round->drawJsonGzip[motion],
                       "application/json");
    } else if (path.rfind("/pages/", 0) == 0) {
        response.set_header("Content-Security-Policy", pagePolicy);
        // substr(7) drops the "/pages/" prefix. Status 403 becomes "Forbidden", and any status
        // other than 200 or 403 becomes 404.
        PublishedFile file =
            readPublishedFile(folderOf(served->settingsPath()), std::string_view(path).substr(7), rules);
        if (file.status == 200)
            answer(response, 200, std::move(file.content), file.contentType.c_str());
        else if (file.status == 403)
            answerStatus(response, 403, "Forbidden", "This page is not published.");
        else
            answerStatus(response, 404, "Not Found", "There is no such page.");
    } else {
        answerStatus(response, 404, "Not Found", "There is no such page.");
    }
}

PageServer::PageServer() = default;

// Stopping here joins the listener thread before the Impl it uses is destroyed.
PageServer::~PageServer() {
    stop();
}

CommandOutcome PageServer::start(const ServeOptions& options) {
    // Any server already running is stopped first, so a second call replaces it rather than
    // leaving two running.
    stop();
    if (!readable(options.settingsPath))
        return CommandOutcome::refused(options.settingsPath + " cannot be read as a tournament file");

    // The Impl becomes impl_ only after the listener runs. On a refusal it is destroyed, and
    // running() stays false.
    auto impl = std::make_unique<Impl>();
    Impl& state = *impl;
    state.bind = options.bind;
    state.showMotion = options.showMotion;
    state.cache = std::make_shared<ServedRoundCache>(options.settingsPath);

    httplib::Server& server = state.server;
    // Requests are answered by a pool of kWorkerThreads threads.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // The library's default also sets SO_REUSEPORT, with which a second server would share the port
    // instead of being refused.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Requests carry no body.
    server.set_payload_max_length(0);
    // Every request is marked Handled here, so no routes are registered and respond alone decides
    // each answer.
    server.set_pre_routing_handler([&state](const httplib::Request& request, httplib::Response& response) {
        state.respond(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // This fills in a status page only when respond has left no body, as with errors the library
    // raises itself.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            answerStatus(response, response.status, "Error", "The request could not be answered.");
    });

    // Port 0 lets the library pick a free port. Otherwise up to portAttempts ports are tried in
    // turn, never past 65535. For example, 8080 with 3 attempts tries 8080, 8081 and 8082. The
    // refusal message names the port that was asked for.
    int port = options.port;
    bool bound = false;
    if (port == 0) {
        port = server.bind_to_any_port(options.bind);
        bound = port > 0;
    } else {
        for (int attempt = 0; attempt < std::max(1, options.portAttempts) && port <= 65535; ++attempt, ++port)
            if ((bound = server.bind_to_port(options.bind, port)))
                break;
    }
    if (!bound)
        return CommandOutcome::refused("cannot listen on " + urlHost(options.bind) + ":" +
                                       std::to_string(options.port) +
                                       ": the port is taken or the address is not one of this computer's");
    state.port = port;
    // listen_after_bind uses the socket already bound above, so the port chosen here is the one
    // served.
    state.listener = std::thread([&server] { server.listen_after_bind(); });
    // stop() only reaches a server that is already running.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl_ = std::move(impl);
    return CommandOutcome::success();
}

// The server is stopped and the thread joined before the Impl is destroyed, so the listener never
// outlives the server it runs.
void PageServer::stop() {
    if (!impl_)
        return;
    impl_->server.stop();
    if (impl_->listener.joinable())
        impl_->listener.join();
    impl_.reset();
}

bool PageServer::running() const {
    return impl_ != nullptr;
}

int PageServer::port() const {
    return impl_ ? impl_->port : 0;
}

std::vector<std::string> PageServer::addresses() const {
    return impl_ ? servedAddresses(impl_->bind, impl_->port) : std::vector<std::string>{};
}

void PageServer::setShowMotion(bool show) {
    if (impl_)
        impl_->showMotion = show;
}

// The same path keeps the current cache and its round. A new cache is built outside the lock, so
// requests are not held up while it is made. A request that already holds the old cache keeps it
// until it finishes.
void PageServer::setTournament(const std::string& settingsPath) {
    if (!impl_ || impl_->currentCache()->settingsPath() == settingsPath)
        return;
    auto cache = std::make_shared<ServedRoundCache>(settingsPath);
    std::lock_guard lock(impl_->cacheMutex);
    impl_->cache = std::move(cache);
}

std::vector<std::string> servedAddresses(const std::string& bind, int port) {
    const std::string suffix = ":" + std::to_string(port) + "/";
    const bool allIPv4 = bind == "0.0.0.0";
    const bool all = allIPv4 || bind == "::";
    if (!all)
        return {"http://" + urlHost(bind) + suffix};
    std::vector<std::string> outside;
    std::vector<std::string> loopback;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            if (!entry->ifa_addr)
                continue;
            const int family = entry->ifa_addr->sa_family;
            char text[INET6_ADDRSTRLEN] = {};
            bool isLoopback = false;
            if (family == AF_INET) {
                const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
                ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
                // Any address whose first byte is 127 counts as loopback, such as 127.0.1.1.
                isLoopback = (ntohl(address->sin_addr.s_addr) >> 24) == 127;
            } else if (family == AF_INET6 && !allIPv4) {
                const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
                if (IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr))
                    continue; // needs a zone to be reached
                ::inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text);
                isLoopback = IN6_IS_ADDR_LOOPBACK(&address->sin6_addr);
            } else {
                continue;
            }
            const std::string url = "http://" + urlHost(text) + suffix;
            auto& list = isLoopback ? loopback : outside;
            if (std::find(list.begin(), list.end(), url) == list.end())
                list.push_back(url);
        }
        ::freeifaddrs(interfaces);
    }
    outside.insert(outside.end(), loopback.begin(), loopback.end());
    return outside;
}

std::string servingStatus(const std::vector<std::string>& addresses) {
    if (addresses.empty())
        return {};
    std::string text = "Serving at ";
    for (std::size_t a = 0; a < addresses.size(); ++a)
        text += (a ? ", " : "") + addresses[a];
    return text;
}

// The refusal reason is placed inside one sentence, followed by a full stop.
std::string serveRefusalMessage(const CommandOutcome& refusal) {
    return "The pages cannot be served: " + refusal.reason + ".";
}

} // namespace palavrine
