// palavrine-cli status: the main window's report of an open tournament, one value per line.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"
#include "tabroom/main_window_state.h"
#include "tabroom/status_report.h"
#include "tabroom/status_text.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runStatus(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter, OpenFor::Reading))
        return kExitFailure;
    warnAboutDamagedDebates(tournament, context.prompter);
    context.out << statusReport(mainWindowState(tournament));
    // The report shows what could be read; a round that did not load completely is still a failure.
    return roundReadCompletely(tournament) ? kExitSuccess : kExitFailure;
}

} // namespace

CliCommand statusCommand() {
    CliCommand command;
    command.syntax.name = "status";
    command.syntax.summary = "show the name, teams, current round and break estimate";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.description =
        "Opens the tournament and prints what the main window reports about it.\n"
        "The exit status is 1 when the current round's files could not all be read.\n";
    command.run = runStatus;
    return command;
}

} // namespace palavrine::cli
