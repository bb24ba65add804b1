// palavrine-cli branch: "Create new branch" with the name given, and the new branch kept as the
// tournament's position.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/settings_commands.h"
#include "tabroom/status_report.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// Opening the tournament, checking the name, creating the branch and making it the position all
// happen in startBranchAndStay. This function only maps its outcome to an exit status and prints
// the new position on success.
int runBranch(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    const CommandOutcome started =
        startBranchAndStay(tournament, arguments.positionals[0], arguments.positionals[1], context.prompter);
    // A refused branch prints its reason and exits with 1.
    if (!started)
        return printRefusal(started, context, "branch");
    context.out << currentPositionLine(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand branchCommand() {
    CliCommand command;
    command.syntax.name = "branch";
    command.syntax.summary = "start a new branch from the current round";
    // Both arguments are required: the tournament and the new branch's name.
    command.syntax.arguments = {"PATH.trm", "NAME"};
    command.syntax.description =
        "Copies the current round's teams, adjudicators and venues under the branch NAME, as\n"
        "\"Create new branch\" does, so that the round can be drawn again there while the files of\n"
        "the old branch stay as they are. The new branch becomes the tournament's position (the\n"
        "settings file names it) and its round is being prepared. A name that is blank, holds one\n"
        "of / \\ : * ? \" < > | or a control character, or names a branch this round already has is\n"
        "refused, and nothing is written. Prints the new position.\n";
    command.run = runBranch;
    return command;
}

} // namespace palavrine::cli
