// palavrine-cli allocate: allocates the adjudicators of the drawn current round afresh, saves the round
// as the draw editor's OK does and prints it.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_edit_session.h"
#include "draw_listing.h"

#include "adjudication/allocation.h"
#include "adjudication/special_needs_venues.h"
#include "draw/random_source.h"
#include "model/tournament.h"
#include "publish/page_head.h"
#include "store/paths.h"
#include "tabroom/assign_adjudicators.h"
#include "tabroom/round_creation.h"
#include "tabroom/save_round.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runAllocate(const ParsedArguments& arguments, CliContext& context) {
    uint32_t seed = 0;
    const bool seeded = arguments.has("--seed");
    if (seeded && !parseSeed(arguments.value("--seed"), seed))
        return usageError(allocateCommand().syntax, context.err, kSeedProblem);

    Tournament tournament;
    DrawEditSession session("allocate", tournament, context);
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;

    if (!seeded) {
        seed = clockSeed();
        context.err << "palavrine-cli allocate: seed " << seed << "\n";
    }
    RandomSource& random = programRandomSource();
    random.Seed(seed);
    allocateAdjudicators(tournament, arguments.has("--allow-local-adjudication"), {}, random);
    seatSpecialNeedsInVenues(tournament);
    if (!saveDrawnRound(tournament, tournament.motion, context.prompter))
        return kExitFailure;
    // As "Assign adjudicators" does: only the debates page shows the panels.
    if (!writeCurrentDebatesPage(tournament))
        context.err << "palavrine-cli allocate: could not write '"
                    << roundFolderName(tournament.roundsDone + 1, tournament.branch.view()) << "/"
                    << roundPageFileName(PageKind::Debates, tournament.roundsDone + 1) << "'\n";
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

CliCommand allocateCommand() {
    CliCommand command;
    command.syntax.name = "allocate";
    command.syntax.summary = "allocate the drawn round's adjudicators again, save and print the draw";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--seed", "N", "seed of the allocation (default: the clock)", false},
        {"--allow-local-adjudication", "", "clear the \"Avoid same-institution adjudication\" box", false},
    };
    command.syntax.description =
        std::string("Replaces every panel of the current round by a fresh allocation, as \"Assign\n"
                    "adjudicators\" does, including panels changed by hand, and saves the round with its\n"
                    "motion as the draw editor's OK does, and its debates page rewritten. An adjudicator\n"
                    "judges a team it is in conflict with, or a team of its own institution, only when no\n"
                    "other place is left. --allow-local-adjudication stands for the unchecked \"Avoid\n"
                    "same-institution adjudication\" box. Without --seed the seed comes from the clock and\n"
                    "is printed to standard error; the same seed and data give the same panels.\n\n") +
        kDrawListingHelp;
    command.run = runAllocate;
    return command;
}

} // namespace palavrine::cli
