/*
 * Holds the table of every command and the helpers they share for reading input and reporting
 * failures. cliCommands builds the table once and hands out the same vector on later calls.
 * usageError and printRefusal both print "palavrine-cli NAME: ..." to the error stream and return
 * the usage or failure status, so commands can return their result directly.
 */
#include "cli_command.h"

#include "store/atomic_file.h"
#include "tabroom/command_outcome.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace palavrine::cli {

const std::vector<CliCommand>& cliCommands() {
    // A function-local static, built on the first call; its order is the order in which the
    // commands are listed.
    static const std::vector<CliCommand> commands = {
        newCommand(),
        statusCommand(),
        importTeamsCommand(),
        importAdjudicatorsCommand(),
        teamsCommand(),
        adjudicatorsCommand(),
        drawCommand(),
        allocateCommand(),
        showDrawCommand(),
        swapTeamsCommand(),
        moveAdjudicatorCommand(),
        swapVenuesCommand(),
        resultsCommand(),
        tabCommand(),
        publishCommand(),
        documentsCommand(),
        slidesCommand(),
        historyCommand(),
        branchCommand(),
        selectRoundCommand(),
        breakCommand(),
        venuesCommand(),
        exportArchiveCommand(),
        importArchiveCommand(),
        serveCommand(),
        simulateCommand(),
    };
    return commands;
}

bool readInputText(const std::string& file, std::istream& in, std::string& text) {
    // "-" means standard input; any other name is read as a whole file.
    if (file != "-")
        return readWholeFile(file, text);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only bad() counts as failure, since reaching end of input is how a complete read ends.
    return !in.bad();
}

int usageError(const CommandSyntax& syntax, std::ostream& err, const std::string& reason) {
    err << "palavrine-cli " << syntax.name << ": " << reason << "\n"
        << "Try 'palavrine-cli " << syntax.name << " --help'.\n";
    return kExitUsage;
}

int printRefusal(const CommandOutcome& outcome, CliContext& context, const std::string& command) {
    // An outcome with an empty reason prints nothing but still yields the failure status.
    if (!outcome.reason.empty())
        context.err << "palavrine-cli " << command << ": " << outcome.reason << "\n";
    return kExitFailure;
}

} // namespace palavrine::cli
