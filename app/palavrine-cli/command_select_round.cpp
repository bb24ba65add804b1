// palavrine-cli select-round: "Select other round", kept as the tournament's position.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/settings_commands.h"
#include "tabroom/status_report.h"

#include <climits>
#include <ostream>

namespace palavrine::cli {

namespace {

int runSelectRound(const ParsedArguments& arguments, CliContext& context) {
    long long rounds = 0;
    // ROUNDS is limited to 0..INT_MAX, so the cast to int below keeps its value. For example, 0
    // selects round 1 and 3 selects round 4, the round after that many completed ones.
    if (!parseWhole(arguments.positionals[1], 0, INT_MAX, rounds))
        return usageError(selectRoundCommand().syntax, context.err,
                          "ROUNDS takes the number of completed rounds, a whole number");
    Tournament tournament;
    const CommandOutcome selected =
        selectRoundAndStay(tournament, arguments.positionals[0], static_cast<int>(rounds),
                           arguments.positionals[2], context.prompter);
    if (!selected)
        return printRefusal(selected, context, "select-round");
    // The position is printed from the tournament that selectRoundAndStay loaded, so it shows the
    // round just selected.
    context.out << currentPositionLine(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand selectRoundCommand() {
    CliCommand command;
    command.syntax.name = "select-round";
    command.syntax.summary = "continue from another round or branch";
    command.syntax.arguments = {"PATH.trm", "ROUNDS", "BRANCH"};
    command.syntax.description =
        "Moves to the round after ROUNDS completed rounds on BRANCH, as \"Select other round\"\n"
        "does: that round is loaded and the registration pages are rewritten. The position is\n"
        "kept in the settings file, so the following commands work on that round. Only a round\n"
        "and branch that have files can be chosen. Prints the new position.\n";
    command.run = runSelectRound;
    return command;
}

} // namespace palavrine::cli
