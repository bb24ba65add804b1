// palavrine-cli swap-venues: two debates exchange their venues, or a debate moves to an unused venue.
#include "cli_command.h"
#include "draw_edit_session.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "tabroom/hand_corrections.h"

namespace palavrine::cli {

namespace {

// Same flow as swap-teams. The session refuses a round that is not drawn or not read completely,
// and which case applies, exchange or move to an unused venue, is left to exchangeVenuesNamed.
int runSwapVenues(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    DrawEditSession session("swap-venues", tournament, context);
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;
    const CommandOutcome exchanged =
        exchangeVenuesNamed(tournament, arguments.positionals[1], arguments.positionals[2]);
    // A refused exchange returns before anything is saved; on success the round is saved and its
    // draw printed with the venues as they now stand.
    return exchanged ? session.saveAndPrint() : session.refuse(exchanged);
}

} // namespace

CliCommand swapVenuesCommand() {
    CliCommand command;
    command.syntax.name = "swap-venues";
    command.syntax.summary =
        "exchange the venues of two debates, or move a debate to an unused venue, and save";
    command.syntax.arguments = {"PATH.trm", "VENUE", "VENUE"};
    // As in swap-teams, the std::string lets the literal be joined to kDrawListingHelp.
    command.syntax.description =
        std::string("When both venues host debates of the round, the two debates exchange them, as when\n"
                    "one venue is dragged onto the other in the draw editor. When only one does, its\n"
                    "debate moves to the other, unused venue, which the round then uses instead. The\n"
                    "round is saved with its motion, the pages of its branch and its ballots and\n"
                    "overview rewritten.\n\n") +
        kDrawListingHelp;
    command.run = runSwapVenues;
    return command;
}

} // namespace palavrine::cli
