#include "cli_command.h"

#include "tabroom/command_outcome.h"

#include <ostream>

namespace palavrine::cli {

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        newCommand(),
        statusCommand(),
        importTeamsCommand(),
        importAdjudicatorsCommand(),
        teamsCommand(),
        drawCommand(),
        allocateCommand(),
        showDrawCommand(),
        swapTeamsCommand(),
        moveAdjudicatorCommand(),
        swapVenuesCommand(),
        resultsCommand(),
        tabCommand(),
        publishCommand(),
    };
    return commands;
}

int usageError(const CommandSyntax& syntax, std::ostream& err, const std::string& reason) {
    err << "palavrine-cli " << syntax.name << ": " << reason << "\n"
        << "Try 'palavrine-cli " << syntax.name << " --help'.\n";
    return kExitUsage;
}

int printRefusal(const CommandOutcome& outcome, CliContext& context, const std::string& command) {
    if (!outcome.reason.empty())
        context.err << "palavrine-cli " << command << ": " << outcome.reason << "\n";
    return kExitFailure;
}

} // namespace palavrine::cli
