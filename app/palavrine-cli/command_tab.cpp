// palavrine-cli tab: the team or speaker tab after the last finished round, tab-separated.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runTab(const ParsedArguments& arguments, CliContext& context) {
    // The kind is checked before the tournament is opened, so a misspelt word such as "team" fails
    // with the usage status and no file is read.
    const std::string& which = arguments.positionals[1];
    if (which != "teams" && which != "speakers")
        return usageError(tabCommand().syntax, context.err,
                          "expected 'teams' or 'speakers', not '" + which + "'");
    Tournament tournament;
    // Opened only for reading, as the description promises that nothing is written.
    if (!openTournament(tournament, arguments.positionals[0], context.prompter, OpenFor::Reading))
        return kExitFailure;
    std::string text;
    // The outcome and the text come back separately; only a successful outcome prints the text,
    // and a refusal prints its reason under the name "tab" with the failure status.
    const CommandOutcome read =
        tabText(tournament, which == "teams" ? TabKind::Teams : TabKind::Speakers, context.prompter, text);
    if (!read)
        return printRefusal(read, context, "tab");
    context.out << text;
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
