// palavrine-cli allocate: "Assign adjudicators" on the drawn current round, with the draw editor's OK
// given, and the draw printed.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_edit_session.h"
#include "draw_flag_options.h"
#include "draw_listing.h"
#include "round_pages_report.h"

#include "adjudication/allocation.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "tabroom/advance_round.h"
#include "tabroom/assign_adjudicators.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// The seed is parsed before the tournament is opened, so a bad --seed is a usage error and nothing
// is read. emplace gives parseSeed a value to fill.
int runAllocate(const ParsedArguments& arguments, CliContext& context) {
    std::optional<uint32_t> seed;
    if (arguments.has("--seed") && !parseSeed(arguments.value("--seed"), seed.emplace()))
        return usageError(allocateCommand().syntax, context.err, kSeedProblem);

    Tournament tournament;
    // The session works on `tournament` and reports through `context`; a failed open has already
    // printed its reason, so only the status is returned.
    DrawEditSession session("allocate", tournament, context);
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;
    // The draw flags are applied to the opened tournament, so they need the file read first. Any
    // problem they report is a usage error.
    if (const std::string problem = applyDrawFlags(tournament, givenDrawFlags(arguments, true), true);
        !problem.empty())
        return usageError(allocateCommand().syntax, context.err, problem);

    RandomSource random;
    // seedRandom returns the seed actually used. It is printed only when it came from the clock,
    // so the same panels can be produced again with --seed.
    const uint32_t seedTaken = seedRandom(random, seed);
    if (!seed)
        context.err << "palavrine-cli allocate: seed " << seedTaken << "\n";
    RepublishReport pages;
    // Any outcome other than Saved exits with 1; messages along the way have gone through the
    // prompter.
    if (assignAdjudicators(tournament, context.prompter, {}, random, {}, &pages) != AssignOutcome::Saved)
        return kExitFailure;
    printRepublishReport(pages, context, "allocate");
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

CliCommand allocateCommand() {
    CliCommand command;
    command.syntax.name = "allocate";
    command.syntax.summary = "allocate the drawn round's adjudicators again, save and print the draw";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {{"--seed", "N", "seed of the allocation (default: the clock)", false}};
    // The draw flag options follow --seed, so the help lists --seed first.
    for (OptionSyntax& option : drawFlagOptions(true))
        command.syntax.options.push_back(std::move(option));
    command.syntax.description =
        std::string("Replaces every panel of the current round by a fresh allocation, as \"Assign\n"
                    "adjudicators\" does, including panels changed by hand, and saves the round with its\n"
                    "motion as the draw editor's OK does, its debates page, ballots and overview\n"
                    "rewritten. An adjudicator judges a team it is in conflict with, or a team of its\n"
                    "own institution, only when no other place is left. --allow-local-adjudication\n"
                    "stands for the unchecked \"Avoid same-institution adjudication\" box. Without\n"
                    "--seed the seed comes from the clock and is printed to standard error; the same\n"
                    "seed and data give the same panels.\n\n") +
        kDrawListingHelp;
    command.run = runAllocate;
    return command;
}

} // namespace palavrine::cli
