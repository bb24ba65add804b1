// palavrine-cli serve: the read-only page server until Ctrl+C.
#include "cli_command.h"

#include "serve/page_server.h"

#include <csignal>
#include <ostream>
#include <pthread.h>

namespace palavrine::cli {

namespace {

int runServe(const ParsedArguments& arguments, CliContext& context) {
    long long port = 8080;
    // The port stays 8080 unless --port is given. The accepted range 0..65535 includes 0, which
    // the option text describes as any free port.
    if (arguments.has("--port") && !parseWhole(arguments.value("--port"), 0, 65535, port))
        return usageError(serveCommand().syntax, context.err, "--port takes a whole number from 0 to 65535");
    ServeOptions options;
    options.settingsPath = arguments.positionals[0];
    options.bind = arguments.value("--bind", "127.0.0.1");
    options.port = static_cast<int>(port);
    options.showMotion = arguments.has("--show-motion");

    // Ctrl+C and SIGTERM are taken by this thread alone: blocked before the server's threads start, so
    // they inherit the block, and waited for below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t previous;
    // The caller's mask is saved in previous so that it can be restored on every way out below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);

    PageServer server;
    const CommandOutcome started = server.start(options);
    if (!started) {
        // When the server fails to start, the old mask is restored before the refusal is returned,
        // so the signals are not left blocked.
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return printRefusal(started, context, "serve");
    }
    context.out << "Serving the pages read-only at:\n";
    for (const std::string& address : server.addresses())
        context.out << "  " << address << "\n";
    context.out << (options.showMotion ? "The motion is shown." : "The motion is hidden (--show-motion shows it).")
                << " Ctrl+C stops.\n"
                << std::flush;

    int signal = 0;
    // Waits until SIGINT or SIGTERM is pending. This works only because both were blocked above.
    // Which of the two arrived is not used.
    sigwait(&stopSignals, &signal);
    server.stop();
    // The caller's mask is restored only after the server has been stopped.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    context.out << "Stopped.\n";
    return kExitSuccess;
}

} // namespace

CliCommand serveCommand() {
    CliCommand command;
    command.syntax.name = "serve";
    command.syntax.summary = "serve the draw and the published pages to phones and projectors";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--port", "PORT", "listen on PORT (default 8080; 0 takes any free port)", false},
        {"--bind", "ADDRESS", "listen on ADDRESS (default 127.0.0.1, this computer only; 0.0.0.0 for all)",
         false},
        {"--show-motion", "", "show the current round's motion and its round folder", false},
    };
    command.syntax.description =
        "Serves, until Ctrl+C, read-only and over HTTP:\n"
        "  /            the tournament, the round and links to everything below\n"
        "  /draw        the current round's draw for phones, with a search box\n"
        "  /projector   the draw for a hall screen, 8 debates to a page, turning every 15 seconds\n"
        "               (?rows=4..30 and ?seconds=5..300 change both)\n"
        "  /draw.json   the same data for other tools\n"
        "  /pages/...   the published pages: the round folders, Registration, the stylesheet\n"
        "The views follow the tournament's files: a new draw shows on the next request. Until\n"
        "--show-motion is given the motion is left out, and the folders of the current and later\n"
        "rounds, which hold it, are withheld. Nothing is ever written.\n";
    command.run = runServe;
    return command;
}

} // namespace palavrine::cli
