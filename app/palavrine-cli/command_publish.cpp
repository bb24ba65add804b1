// palavrine-cli publish: rewrites the pages of every round of the branch and the registration pages.
#include "cli_command.h"
#include "cli_prompter.h"
#include "round_pages_report.h"

#include "model/tournament.h"
#include "tabroom/advance_round.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

namespace palavrine::cli {

namespace {

// Opens the tournament for changing, then republishes everything. Unlike draw and results, a
// failed publish ends with kExitFailure rather than a printRefusal status.
int runPublish(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    if (const CommandOutcome opened =
            openTournamentToChange(tournament, arguments.positionals[0], context.prompter);
        !opened)
        return printRefusal(opened, context, "publish");
    RepublishReport pages;
    const CommandOutcome published = publishAllPages(tournament, context.prompter, pages);
    // The report is printed before the outcome is tested, so pages that failed are listed even
    // when the exit status is 1.
    printRepublishReport(pages, context, "publish");
    return published ? kExitSuccess : kExitFailure;
}

} // namespace

CliCommand publishCommand() {
    CliCommand command;
    command.syntax.name = "publish";
    command.syntax.summary = "rewrite the pages of every round and the registration pages";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.description =
        "Rewrites the HTML pages of every round of the current branch, up to its latest round, in the\n"
        "round folders, and the three pages of the \"Registration\" folder. A data file of the branch\n"
        "that cannot be read, or a page that cannot be written, is reported and the exit status is\n"
        "then 1; the pages that can be written still are.\n";
    command.run = runPublish;
    return command;
}

} // namespace palavrine::cli
