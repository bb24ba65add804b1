// palavrine-cli tab: the team or speaker tab after the last finished round, tab-separated.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "publish/tab_tables.h"
#include "results/tab_data.h"
#include "tabroom/finished_tabs.h"
#include "tabroom/lifecycle.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runTab(const ParsedArguments& arguments, CliContext& context) {
    const std::string& which = arguments.positionals[1];
    if (which != "teams" && which != "speakers")
        return usageError(tabCommand().syntax, context.err,
                          "expected 'teams' or 'speakers', not '" + which + "'");
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter))
        return kExitFailure;
    TabData data;
    if (!readFinishedTabs(tournament, context.prompter, data)) {
        context.err << "palavrine-cli tab: the round files of the branch could not all be read\n";
        return kExitFailure;
    }
    const int round = data.roundsFinished;
    // Averages with a point whatever the locale, so the text reads the same everywhere.
    context.out << tabSeparated(which == "teams" ? teamTabRows(data, round, tournament.wudcRules)
                                                 : speakerTabRows(data, round, "."));
    return kExitSuccess;
}

} // namespace

CliCommand tabCommand() {
    CliCommand command;
    command.syntax.name = "tab";
    command.syntax.summary = "print the team or speaker tab after the last finished round";
    command.syntax.arguments = {"PATH.trm", "teams|speakers"};
    command.syntax.description =
        "Rebuilds the tab of the current branch from its round files and prints it tab-separated:\n"
        "a header line, then one line per team (place, name, rank and speaker points, pull-ups under\n"
        "WUDC rules, then each round's speaker and rank points) or per speaker (place, name, team,\n"
        "total, average, then each round's points). Nothing is written.\n";
    command.run = runTab;
    return command;
}

} // namespace palavrine::cli
