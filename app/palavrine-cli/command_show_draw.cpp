// palavrine-cli show-draw: the current round's draw, one debate per line.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runShowDraw(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter))
        return kExitFailure;
    if (!tournament.isDrawn()) {
        context.err << "palavrine-cli show-draw: round " << tournament.roundsDone + 1 << " of branch '"
                    << tournament.branch.str() << "' has not been drawn\n";
        return kExitFailure;
    }
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

CliCommand showDrawCommand() {
    CliCommand command;
    command.syntax.name = "show-draw";
    command.syntax.summary = "print the current round's draw";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.description = kDrawListingHelp;
    command.run = runShowDraw;
    return command;
}

} // namespace palavrine::cli
