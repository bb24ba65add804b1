/*
 * Runs one palavrine-cli command line. It first reads the program options before the command word,
 * then looks up that word in the cliCommands table. parseArguments checks the remaining words
 * against that command's syntax, and the command's run function is called with a CliContext
 * bundling the three streams, the --yes answer and a CliPrompter. Help and the version go to
 * `out`, while usage problems go to `err` with exit status 2. --yes counts whether it comes before
 * or after the command word.
 */
#include "cli.h"

#include "cli_command.h"
#include "cli_prompter.h"

#include <algorithm>
#include <ostream>

namespace palavrine::cli {

namespace {

// Commands appear in table order, each name padded to the longest name plus two spaces. With "new"
// and "adjudicators" (12 letters), the width is 12, so "new" is followed by 11 spaces before its
// summary.
std::string programHelp() {
    std::string help = "Usage: palavrine-cli [--yes] COMMAND [ARGUMENTS]\n"
                       "\n"
                       "The tab room of a British Parliamentary tournament, from the command line.\n"
                       "\n"
                       "Commands:\n";
    std::size_t width = 0;
    for (const CliCommand& command : cliCommands())
        width = std::max(width, command.syntax.name.size());
    for (const CliCommand& command : cliCommands())
        help += "  " + command.syntax.name + std::string(width - command.syntax.name.size() + 2, ' ') +
                command.syntax.summary + "\n";
    help += "\n"
            "Options:\n"
            "  --yes      answer OK to every OK/Cancel question (without it: Cancel)\n"
            "  --help     show this help; 'palavrine-cli COMMAND --help' shows a command's\n"
            "  --version  show the version\n"
            "\n"
            "Messages go to standard error. Exit status: 0 success, 1 failure, 2 usage error.\n";
    return help;
}

// Linear search over the table; the first command with that exact name wins, and nullptr means no
// command matched.
const CliCommand* findCommand(const std::string& name) {
    for (const CliCommand& command : cliCommands())
        if (command.syntax.name == name)
            return &command;
    return nullptr;
}

int programUsageError(std::ostream& err, const std::string& reason) {
    err << "palavrine-cli: " << reason << "\nTry 'palavrine-cli --help'.\n";
    return kExitUsage;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in) {
    bool assumeYes = false;
    std::size_t at = 0;
    // Program options come before the command; only --yes carries over into it.
    for (; at < args.size() && args[at].rfind("-", 0) == 0; ++at) {
        // The loop stops at the first word not starting with "-", so a command name can never
        // begin with a dash.
        if (args[at] == "--help") {
            out << programHelp();
            return kExitSuccess;
        }
        if (args[at] == "--version") {
            out << "palavrine-cli " << PALAVRINE_VERSION << "\n";
            return kExitSuccess;
        }
        // Any dash word other than --help, --version and --yes is refused. A repeated --yes just
        // sets the flag again.
        if (args[at] != "--yes")
            return programUsageError(err, "unknown option '" + args[at] + "'");
        assumeYes = true;
    }
    // With no command word, the program help goes to `err` with status 2 rather than to `out` with
    // status 0, since nothing was run.
    if (at == args.size()) {
        err << programHelp();
        return kExitUsage;
    }
    const CliCommand* command = findCommand(args[at]);
    if (!command)
        return programUsageError(err, "unknown command '" + args[at] + "'");

    ParsedArguments parsed;
    std::string error;
    // Here `at` < args.size(), so `at` + 1 is at most the end and the copy is the words after the
    // command name, possibly none.
    const std::vector<std::string> commandArgs(args.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                               args.end());
    switch (parseArguments(command->syntax, commandArgs, parsed, error)) {
    case ParseOutcome::Help:
        out << commandHelp(command->syntax);
        return kExitSuccess;
    case ParseOutcome::UsageError:
        return usageError(command->syntax, err, error);
    case ParseOutcome::Run:
        break;
    }
    assumeYes = assumeYes || parsed.has("--yes");
    // The prompter and context live only on this frame; the command must not keep references to
    // them after run returns.
    CliPrompter prompter(err, assumeYes);
    CliContext context{out, err, in, assumeYes, prompter};
    return command->run(parsed, context);
}

} // namespace palavrine::cli
