// palavrine-cli swap-teams: two teams of the drawn round change places, as a drag in the draw editor.
#include "cli_command.h"
#include "draw_edit_session.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "tabroom/hand_corrections.h"

namespace palavrine::cli {

namespace {

// Opens the drawn round through the session, exchanges the teams named by the second and third
// positionals, and saves only when the exchange succeeded.
int runSwapTeams(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    // The session keeps references to this tournament and context, so both must outlive it;
    // "swap-teams" prefixes every message it prints.
    DrawEditSession session("swap-teams", tournament, context);
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;
    const CommandOutcome exchanged =
        exchangeTeamsNamed(tournament, arguments.positionals[1], arguments.positionals[2]);
    // CommandOutcome tests as a bool. On refusal nothing is saved and the reason goes to the error
    // stream with the failure status; otherwise the status comes from saveAndPrint.
    return exchanged ? session.saveAndPrint() : session.refuse(exchanged);
}

} // namespace

CliCommand swapTeamsCommand() {
    CliCommand command;
    command.syntax.name = "swap-teams";
    command.syntax.summary = "exchange two teams of the drawn round and save";
    command.syntax.arguments = {"PATH.trm", "TEAM", "TEAM"};
    // Wrapped in std::string because a literal cannot be added to the const char*
    // kDrawListingHelp; the help is appended since a successful run prints the draw.
    command.syntax.description =
        std::string("The two teams change places and positions, as when one is dragged onto the other in\n"
                    "the draw editor, and the round is saved with its motion, the pages of its branch\n"
                    "and its ballots and overview rewritten. Refused under WUDC rules, and when either team would take a position it\n"
                    "held within the round's look-back of recent rounds. When one of the two was pulled\n"
                    "up and the other has no more rank points, the mark passes to the team now in the\n"
                    "higher debate. Panels stay as they are.\n\n") +
        kDrawListingHelp;
    command.run = runSwapTeams;
    return command;
}

} // namespace palavrine::cli
