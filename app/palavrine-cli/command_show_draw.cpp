// palavrine-cli show-draw: the current round's draw, one debate per line.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runShowDraw(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    const CommandOutcome opened =
        openDrawnRound(tournament, arguments.positionals[0], context.prompter, false);
    if (!opened)
        return printRefusal(opened, context, "show-draw");
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

CliCommand showDrawCommand() {
    CliCommand command;
    command.syntax.name = "show-draw";
    command.syntax.summary = "print the current round's draw";
    command.syntax.arguments = {"PATH.trm"};
    // The help text is only the listing description shared with the commands that print a draw.
    command.syntax.description = kDrawListingHelp;
    command.run = runShowDraw;
    return command;
}

} // namespace palavrine::cli
