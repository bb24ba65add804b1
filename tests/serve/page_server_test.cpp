// The page server over real sockets on loopback: hostile paths, methods, live views, no writes, stops.
#include "serve/page_server.h"

#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/advance_round.h"
#include "tabroom/hand_corrections.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace palavrine {
namespace {

namespace fs = std::filesystem;

// The "three-rounds" tournament with every page published, the stylesheet, and what an attacker
// might have planted: links out of a round folder, a linked round folder, a pipe, a stray page.
struct ServedFixture {
    // The folder is declared before settings, so it already exists when settings is built from its
    // path; members are initialised in declaration order.
    test::TempFolder folder;
    std::string settings = folder.file("three-rounds.trm");

    // Pages are published before anything is planted, so they come from the tournament alone, and
    // the planted entries sit beside real published files that must still be served.
    ServedFixture() {
        folder.copyFixture("three-rounds");
        Tournament tournament;
        test::ScriptedPrompter prompter;
        EXPECT_TRUE(openTournament(tournament, settings, prompter));
        RepublishReport pages;
        EXPECT_TRUE(publishAllPages(tournament, prompter, pages));
        folder.write("palavrine.css", "body{}");
        folder.write("secret.html", "SECRET");
        // The relative target resolves from inside the round folder to a data file one level up.
        fs::create_symlink("../Data/teams1-main.xml", folder.file("Round 1 - main/leak.html"));
        // An absolute link that leaves the tournament folder entirely.
        fs::create_symlink("/etc/passwd", folder.file("Round 1 - main/passwd.html"));
        // A round folder name that is really a link to the data folder, so a request through it
        // would reach data files.
        fs::create_symlink("Data", folder.file("Round 7 - main"));
        // An absolute link to the data folder, placed inside a folder whose pages are published.
        fs::create_symlink(folder.file("Data"), folder.file("Registration/Data"));
        ::mkfifo(folder.file("Round 1 - main/pipe.html").c_str(), 0600);
    }
};

// Every file and link under the folder with its content, time and inode: what "nothing was written"
// is checked against.
std::map<std::string, std::string> folderPrint(const std::string& root) {
    // Keyed by path, so two prints compare entry by entry; an added, removed or changed entry
    // makes them unequal.
    std::map<std::string, std::string> print;
    // The iterator does not follow directory links by default, so the linked folders are listed as
    // links and not walked again.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // lstat records a link's own inode and time, not its target's. A file replaced by a rename
        // gets a new inode even when its bytes match, and nanosecond times catch a rewrite with
        // identical content.
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::string line = std::to_string(status.st_ino) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
                           std::to_string(status.st_mtim.tv_nsec);
        // Links record their target text and regular files their full bytes. The fifo and folders
        // get only inode and time, so the fifo is never opened for reading.
        if (entry.is_symlink())
            line += " -> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            line += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        print[entry.path().string()] = line;
    }
    return print;
}

// A status of 0 means no reply starting with an HTTP/1.1 status line was read, for example because
// the connection was refused.
struct RawReply {
    int status = 0;
    std::string body;
};

// One request written byte for byte as given, so that no client library tidies the path first.
RawReply rawRequest(int port, const std::string& method, const std::string& target) {
    // Plain sockets rather than httplib, so dot segments, doubled slashes and percent escapes
    // reach the server untouched.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    RawReply reply;
    // If connect fails, the reply stays at status 0 with an empty body; the final check of the
    // load test relies on this.
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // Connection: close makes the server end the connection after one reply, which is what
        // stops the read loop at end of file.
        const std::string request =
            method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
        (void)!::write(sock, request.data(), request.size());
        std::string response;
        char buffer[4096];
        // Reads until end of file or an error, so the whole reply is collected in one buffer.
        for (ssize_t got; (got = ::read(sock, buffer, sizeof buffer)) > 0;)
            response.append(buffer, static_cast<std::size_t>(got));
        // A prefix test. "HTTP/1.1 " is 9 characters, so the three status digits start at offset
        // 9, e.g. "HTTP/1.1 404 Not Found" gives 404.
        if (response.rfind("HTTP/1.1 ", 0) == 0)
            reply.status = std::stoi(response.substr(9, 3));
        // The body is taken raw after the first blank line; no transfer or content decoding is
        // applied.
        const std::size_t bodyStart = response.find("\r\n\r\n");
        reply.body = bodyStart == std::string::npos ? "" : response.substr(bodyStart + 4);
    }
    ::close(sock);
    return reply;
}

// Port 0 lets the server take any free port, which the tests read back through server.port().
ServeOptions optionsFor(const ServedFixture& fixture, bool showMotion = false) {
    ServeOptions options;
    options.settingsPath = fixture.settings;
    options.port = 0;
    options.showMotion = showMotion;
    return options;
}

// The motion is shown here, so the current round's pages are public too and a refusal cannot come
// from the motion setting alone.
TEST(PageServer, RefusesEveryHostilePathAndWritesNothing) {
    ServedFixture fixture;
    // The snapshot is taken before the server starts, so anything the server writes, even at
    // start-up, shows in the final comparison.
    const auto before = folderPrint(fixture.folder.path());
    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture, true)));
    const std::string round1 = "/pages/Round%201%20-%20main/";
    // The paths cover dot segments (raw, percent-encoded and double-encoded), encoded slashes, NUL
    // bytes, doubled slashes, backslashes, data and settings files asked for directly, unpublished
    // files, every planted link, the fifo, the linked folders, hidden and nested names, and bare
    // folders. A real page reached through "./" is refused as well.
    const char* const hostile[] = {
        "/../Data/teams1-main.xml",
        "/pages/../Data/teams1-main.xml",
        "/pages/%2e%2e/Data/teams1-main.xml",
        "/pages/%2E%2E%2FData%2Fteams1-main.xml",
        "/pages/%252e%252e/Data/teams1-main.xml",
        "/pages/Round%201%20-%20main/%2e%2e/%2e%2e/three-rounds.trm",
        "/pages/Round%201%20-%20main/..%2f..%2fData%2fteams1-main.xml",
        "/pages/Round%201%20-%20main/./Debates%20In%20Round%201.html",
        "/pages/Registration/Teams%20overview.html%00.txt",
        "/pages/palavrine.css%00",
        "//etc/passwd",
        "/pages//etc/passwd",
        "/pages/%2fetc%2fpasswd",
        "/pages/Round%201%20-%20main\\..\\Data\\teams1-main.xml",
        "/pages/Round%201%20-%20main%5c..%5cData%5cteams1-main.xml",
        "/pages/Data/teams1-main.xml",
        "/Data/teams1-main.xml",
        "/pages/three-rounds.trm",
        "/pages/generic%20ballot.rtf",
        "/pages/secret.html",
        "/pages/Round%201%20-%20main/leak.html",
        "/pages/Round%201%20-%20main/passwd.html",
        "/pages/Round%201%20-%20main/pipe.html",
        "/pages/Round%207%20-%20main/teams1-main.xml",
        "/pages/Registration/Data/teams1-main.xml",
        "/pages/Round%201%20-%20main/.hidden",
        "/pages/Round%201%20-%20main/sub/page.html",
        "/pages/Round%201%20-%20main",
        "/pages/Registration/",
    };
    // Either 403 or 404 is accepted; what matters is that nothing is served.
    for (const char* target : hostile) {
        SCOPED_TRACE(target);
        const RawReply reply = rawRequest(server.port(), "GET", target);
        EXPECT_TRUE(reply.status == 403 || reply.status == 404) << reply.status;
        // Each marker is text from one of the files that the hostile paths aim at, so finding any
        // of them means content leaked.
        for (const char* secret : {"<team name=", "root:", "name = Three", "SECRET"})
            EXPECT_EQ(reply.body.find(secret), std::string::npos) << secret;
    }
    // What is published is served as written.
    EXPECT_EQ(rawRequest(server.port(), "GET", "/pages/palavrine.css").body, "body{}");
    // Compared with the file on disk, so a published page must be served byte for byte.
    EXPECT_EQ(rawRequest(server.port(), "GET", round1 + "Debates%20In%20Round%201.html").body,
              fixture.folder.read("Round 1 - main/Debates In Round 1.html"));
    EXPECT_EQ(rawRequest(server.port(), "GET", "/pages/Registration/Teams%20overview.html").status, 200);
    // The live views are generated rather than read from the published pages, and a query string
    // is accepted on the draw.
    for (const char* view : {"/", "/draw", "/projector", "/draw.json", "/draw?q=alb"})
        EXPECT_EQ(rawRequest(server.port(), "GET", view).status, 200) << view;
    // The server is stopped first, so the comparison also covers anything it might write while
    // shutting down.
    server.stop();
    EXPECT_EQ(folderPrint(fixture.folder.path()), before);
}

TEST(PageServer, AnswersOnlyGetAndHead) {
    ServedFixture fixture;
    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture)));
    // Every other method is refused with 405, both on a generated view and on a static file.
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS", "TRACE"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(rawRequest(server.port(), method, "/draw").status, 405);
        EXPECT_EQ(rawRequest(server.port(), method, "/pages/palavrine.css").status, 405);
    }
    httplib::Client client("127.0.0.1", server.port());
    const auto head = client.Head("/draw");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // HEAD answers like GET but carries no body.
    EXPECT_TRUE(head->body.empty());
    // A phone that takes gzip gets the page compressed once for the round; the client is told not to
    // unpack it, so the bytes arrive as sent.
    client.set_decompress(false);
    // The same view is fetched twice, without and with gzip offered, to compare the two replies.
    const auto plain = client.Get("/draw");
    const auto packed = client.Get("/draw", {{"Accept-Encoding", "gzip, deflate"}});
    ASSERT_TRUE(plain && packed);
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    // Vary tells caches that the reply depends on Accept-Encoding, so a packed copy is not handed
    // to a client that did not ask for one.
    EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding");
    EXPECT_LT(packed->body.size(), plain->body.size());
    EXPECT_EQ(packed->body.substr(0, 2), "\x1f\x8b");
    // The 405 reply names the methods that are allowed.
    const auto post = client.Post("/draw", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
}

// Endless header lines, each within the library's limit of one line: the connection is cut off
// after a few kilobytes instead of the request growing in memory.
TEST(PageServer, CutsOffARequestThatNeverEnds) {
    // Each block of 40 filler headers is about 4.5 KB, e.g. 10 lines of 114 bytes plus 30 of 115
    // is 4590, plus 37 bytes for the request and host lines in the first block.
    ServedFixture fixture;
    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture)));
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // With a send timeout, a server that stops reading without closing makes send fail with a
    // timeout error, which the last check rejects.
    const timeval patience{5, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string request = "GET /draw HTTP/1.1\r\nHost: localhost\r\n";
    for (int line = 0; line < 40; ++line)
        request += "X-Filler-" + std::to_string(line) + ": " + std::string(100, 'a') + "\r\n";
    std::size_t sent = 0;
    int refusal = 0;
    // A 64 MiB cap makes the loop end even if the server takes everything; reaching it fails the
    // first check.
    constexpr std::size_t kFlood = 64 * 1024 * 1024;
    while (sent < kFlood) {
        // MSG_NOSIGNAL turns a write to a reset connection into EPIPE instead of a SIGPIPE that
        // would kill the test.
        const ssize_t wrote = ::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
        if (wrote <= 0) {
            refusal = errno;
            break;
        }
        sent += static_cast<std::size_t>(wrote);
        // The first pass drops the request and host lines. After that, find returns 0 and the same
        // filler lines are sent again, so the header block never ends with a blank line.
        request.erase(0, request.find("X-Filler"));
    }
    ::close(sock);
    EXPECT_LT(sent, kFlood);
    EXPECT_TRUE(refusal == ECONNRESET || refusal == EPIPE) << refusal; // not a server that stopped reading
}

TEST(PageServer, ViewsFollowANewDrawAndTheMotionSetting) {
    ServedFixture fixture;
    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture)));
    httplib::Client client("127.0.0.1", server.port());
    // The draw is fetched afresh on each call, so every result reflects the files as they are
    // then.
    const auto json = [&] { return client.Get("/draw.json")->body; };
    const std::string first = json();
    // Round 4 is the current draw, and with the motion hidden by default the JSON carries a null
    // motion.
    EXPECT_NE(first.find("\"round\":4"), std::string::npos);
    EXPECT_NE(first.find("\"motion\":null"), std::string::npos);
    // The current round's published page is refused while its motion is hidden.
    EXPECT_EQ(client.Get("/pages/Round%204%20-%20main/Debates%20In%20Round%204.html")->status, 403);

    // The motion setting is changed on the running server and takes effect on the next request,
    // without a restart.
    server.setShowMotion(true);
    EXPECT_EQ(client.Get("/draw.json")->body.find("\"motion\":null"), std::string::npos);
    EXPECT_EQ(client.Get("/pages/Round%204%20-%20main/Debates%20In%20Round%204.html")->status, 200);

    {
        // A separate Tournament acts as the writer, and its scope ends before the draw is fetched
        // again.
        Tournament tournament;
        test::ScriptedPrompter prompter;
        ASSERT_TRUE(openTournament(tournament, fixture.settings, prompter));
        ASSERT_TRUE(exchangeVenuesNamed(tournament, "Room A", "Room B"));
        RepublishReport pages;
        ASSERT_TRUE(saveChangedRound(tournament, prompter, pages));
    }
    // The server picks up the saved change on the next request.
    const std::string swapped = json();
    EXPECT_NE(swapped, first);
    // After the swap, Room B appears before Room A, so the new draw is served rather than a cached
    // one.
    EXPECT_LT(swapped.find("\"venue\":\"Room B\""), swapped.find("\"venue\":\"Room A\""));
}

// A damaged round file shows no debate, and says so.
TEST(PageServer, ShowsARoundThatDidNotReadWholeAsSuch) {
    // Each case cuts one round file short, leaving the rest of the tournament whole.
    const struct {
        const char* file;
        std::size_t keep; // bytes of the file kept, as a write cut short would leave it
    } cases[] = {
        {"Data/teams4-main.xml", 700}, {"Data/debates4-main.dat", 2}, {"Data/debates4-main.dat", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh fixture is made for each case, so one truncation does not carry over into the
        // next.
        ServedFixture fixture;
        fixture.folder.write(c.file, fixture.folder.read(c.file).substr(0, c.keep));
        PageServer server;
        ASSERT_TRUE(server.start(optionsFor(fixture, true)));
        const std::string json = rawRequest(server.port(), "GET", "/draw.json").body;
        // The JSON flags the round as not read whole and lists no debates rather than a partial
        // list.
        EXPECT_NE(json.find("\"readWhole\":false,\"debates\":[]"), std::string::npos) << json;
        EXPECT_NE(rawRequest(server.port(), "GET", "/draw").body.find("cannot be read completely"),
                  std::string::npos);
    }
}

// The desktop holds the writer's lock and serves in the same process. A change of its own cut short
// between renames leaves a journal: the server shows the round as not read whole, and neither finishes
// nor clears away the change, which belongs to the writer.
TEST(PageServer, NeverTakesTheWritersChangeInHand) {
    ServedFixture fixture;
    Tournament writer;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(openTournament(writer, fixture.settings, prompter));
    // The writer holds the lock while the server reads the same folder.
    ASSERT_TRUE(writer.writerLock);
    // The two atomic writes below are made while this change is open, and commit then moves them
    // into place.
    JournaledChange change(writer.folder);
    // A blank line after the root element changes the bytes (a file that would not change is not
    // staged at all) and nothing that is read.
    for (const char* file : {"Data/teams4-main.xml", "Data/adjudicators4-main.xml"})
        ASSERT_TRUE(writeFileAtomically(fixture.folder.file(file), fixture.folder.read(file) + "\r\n"));
    int renames = 0;
    // Only renames are counted. The third one fails with EIO, so commit stops partway and leaves a
    // journal behind.
    setFileStepHook([&](FileStep step, const std::string&) {
        return step == FileStep::Rename && ++renames == 3 ? EIO : 0;
    });
    ASSERT_EQ(change.commit(), JournaledChange::Outcome::Unfinished);
    // The hook is cleared, so later file steps, including the writer's finish, run normally.
    setFileStepHook(nullptr);
    // The print is taken after the cut-short commit, so the comparison below shows the server
    // neither rolled the change forward nor removed it.
    const auto before = folderPrint(fixture.folder.path());

    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture)));
    EXPECT_NE(rawRequest(server.port(), "GET", "/draw.json").body.find("\"readWhole\":false"),
              std::string::npos);
    EXPECT_EQ(folderPrint(fixture.folder.path()), before);

    // Once the writer finishes its own change, the server's next read sees the round whole again
    // without a restart.
    ASSERT_TRUE(change.finish());
    EXPECT_NE(rawRequest(server.port(), "GET", "/draw.json").body.find("\"readWhole\":true"),
              std::string::npos);
}

TEST(PageServer, StopsUnderLoadAndKeepsItsPortToItself) {
    ServedFixture fixture;
    PageServer server;
    ASSERT_TRUE(server.start(optionsFor(fixture)));
    // A second server on the same port must fail to start rather than share the port.
    ServeOptions same = optionsFor(fixture);
    same.port = server.port();
    PageServer second;
    EXPECT_FALSE(second.start(same));

    // Sixteen clients request /draw until told to stop.
    std::atomic<bool> going{true};
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 16; ++c)
        clients.emplace_back([&, port = server.port()] {
            httplib::Client client("127.0.0.1", port);
            // Short timeouts let the client threads notice "going" soon after the server stops,
            // instead of hanging.
            client.set_connection_timeout(1);
            client.set_read_timeout(2);
            while (going)
                if (auto reply = client.Get("/draw"); reply && reply->status == 200)
                    ++answered;
        });
    // Waiting for 200 answers makes the stop happen while requests are in flight.
    while (answered < 200)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto stopping = std::chrono::steady_clock::now();
    server.stop();
    // Stopping must finish within 5 seconds even with clients still connected.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
    EXPECT_FALSE(server.running());
    // "going" is cleared only after stop, so clients keep sending throughout the shutdown.
    going = false;
    for (std::thread& client : clients)
        client.join();
    // Status 0 means nothing answered, so the port is closed once the server stops.
    EXPECT_FALSE(rawRequest(same.port, "GET", "/draw").status);
}

TEST(ServeCommand, ServesUntilInterrupted) {
    ServedFixture fixture;
    int output[2];
    // The pipe carries the child's standard output back to the test.
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the write end as stdout and closes its copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = std::string(PALAVRINE_BIN_DIR) + "/palavrine-cli";
    std::vector<std::string> words = {program, "serve", fixture.settings, "--port", "0", "--show-motion"};
    std::vector<char*> argv;
    // argv points into words, which must stay alive until posix_spawn returns.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);

    std::string printed;
    char buffer[256];
    // Reads until the ready line appears; if the child exits first, read returns 0 and the
    // assertion fails with what was printed.
    while (printed.find("Ctrl+C stops.") == std::string::npos) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        ASSERT_GT(got, 0) << printed;
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t at = printed.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << printed;
    const int port = std::stoi(printed.substr(at + 17));
    EXPECT_NE(rawRequest(port, "GET", "/draw").body.find("Albatross"), std::string::npos);

    ::kill(child, SIGINT);
    int status = 0;
    // waitpid reaps the child and gives its exit status.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit with code 0 after SIGINT means the program handles the interrupt and shuts
    // down, rather than being killed by the signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The remaining output is drained until end of file, which comes once the exited child's end
    // of the pipe is closed.
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    EXPECT_NE(printed.find("Stopped."), std::string::npos);
}

} // namespace
} // namespace palavrine
