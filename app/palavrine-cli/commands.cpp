#include "cli_command.h"

#include <ostream>

namespace palavrine::cli {

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        newCommand(),
        statusCommand(),
        importTeamsCommand(),
        importAdjudicatorsCommand(),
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

} // namespace palavrine::cli
