// palavrine-cli draw: draws the current round as the round creation dialog's OK does, saves it as the
// draw editor's OK does and prints it. The options stand for the dialog's controls (the core's option
// table); one whose control the dialog would disable for this round is refused with the rule.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_flag_options.h"
#include "draw_listing.h"
#include "round_pages_report.h"

#include "draw/draw_counts.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/advance_round.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/round_lookup.h"

#include <ostream>
#include <sstream>

namespace palavrine::cli {

namespace {

// The venues --venues names: "all", a count of venues from the top, or names separated by commas;
// without it, as many as the round uses. Empty `problem` when they could be read.
std::vector<bool> chooseVenues(const Tournament& tournament, const std::string& given, std::string& problem) {
    // Filled only by the count and name branches. For "all", the result of allVenuesSelected is
    // returned instead.
    std::vector<bool> selected;
    if (given == "all")
        return allVenuesSelected(tournament);
    std::string reason;
    // An empty value and an all-digit value both take the count path. An empty string has no
    // character outside the digits, so the second test alone would also catch it. A value with any
    // other character, such as a comma, is read as names, so a lone venue whose name is all digits
    // is taken as a count.
    if (given.empty() || given.find_first_not_of("0123456789") == std::string::npos) {
        long long count = -1;
        if (given.empty())
            count = defaultVenueCount(tournament);
        else if (!parseWhole(given, 0, INT32_MAX, count))
            count = -1;
        if (!selectFirstVenues(tournament, count, selected, reason))
            problem = "--venues " + given + ": " + reason;
        return selected;
    }
    std::vector<std::string> names;
    std::istringstream list(given);
    // Splits on commas: "Hall A,Hall B" gives two names. "A,,B" gives an empty name between them,
    // and a trailing comma adds nothing. The names are passed to selectNamedVenues unchanged.
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    if (!selectNamedVenues(tournament, names, selected, reason))
        problem = "--venues: " + reason;
    return selected;
}

// Every check that needs no files, namely the motion, the seed and the flag values, runs before
// the tournament is opened. A usage error therefore never touches the tournament.
int runDraw(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = drawCommand().syntax;
    if (!arguments.has("--motion"))
        return usageError(syntax, context.err, "--motion is required");
    std::optional<uint32_t> seed;
    // seed.emplace() creates the value so that parseSeed can write into it. When parsing fails,
    // the command returns before the half-set seed is used.
    if (arguments.has("--seed") && !parseSeed(arguments.value("--seed"), seed.emplace()))
        return usageError(syntax, context.err, kSeedProblem);
    // The false here matches drawFlagOptions(false) in drawCommand, so the flags read are the ones
    // the command offers.
    const std::vector<GivenDrawFlag> flags = givenDrawFlags(arguments, false);
    if (const std::string problem = drawFlagValueProblem(flags); !problem.empty())
        return usageError(syntax, context.err, problem);

    Tournament tournament;
    if (const CommandOutcome opened =
            openTournamentToChange(tournament, arguments.positionals[0], context.prompter);
        !opened)
        return printRefusal(opened, context, "draw");
    RoundCreationForm form;
    // The form is prepared from the opened tournament before the flags and venues are applied.
    // Whether a flag's control is disabled depends on the round loaded here.
    form.prepare(tournament);
    if (const std::string problem = applyDrawFlags(tournament, flags); !problem.empty())
        return usageError(syntax, context.err, problem);
    std::string problem;
    // An absent --venues reaches chooseVenues as an empty value, which takes the default count.
    const std::vector<bool> venues = chooseVenues(tournament, arguments.value("--venues"), problem);
    if (!problem.empty())
        return usageError(syntax, context.err, problem);
    form.setVenuesSelected(tournament, venues);

    RandomSource random;
    // seedRandom returns the seed actually used. When none was given, it is printed so that the
    // same draw can be repeated with --seed.
    const uint32_t seedTaken = seedRandom(random, seed);
    if (!seed)
        context.err << "palavrine-cli draw: seed " << seedTaken << "\n";
    RepublishReport pages;
    // The motion is passed through ansiFromUtf8 before it is stored with the round.
    const CommandOutcome drawn = drawAndSaveRound(tournament, form, ansiFromUtf8(arguments.value("--motion")),
                                                  random, context.prompter, pages);
    if (!drawn)
        return printRefusal(drawn, context, "draw");
    // A page that could not be written is reported, not a failed draw.
    printRepublishReport(pages, context, "draw");
    // Prints only after drawAndSaveRound succeeded, so the listing shows the saved draw.
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

// Builds the syntax and binds runDraw. Its own three options come first.
CliCommand drawCommand() {
    CliCommand command;
    command.syntax.name = "draw";
    command.syntax.summary = "draw the current round, save it and print it";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--motion", "TEXT", "the round's motion (required)", false},
        {"--seed", "N", "seed of the draw (default: the clock)", false},
        {"--venues", "all|COUNT|NAME,NAME...",
         "venues to use (default: all in round 1, later the first active teams / 4)", false},
    };
    // The flag options are appended after the command's own options, so help lists them last. They
    // are moved out of the temporary vector that drawFlagOptions returns.
    for (OptionSyntax& option : drawFlagOptions(false))
        command.syntax.options.push_back(std::move(option));
    command.syntax.description =
        std::string("Draws the current round as the round creation dialog does, with the options\n"
                    "standing for its controls, and saves it with the motion as the draw editor's OK\n"
                    "does (the settings file and the round's teams, adjudicators, venues and debates\n"
                    "files), then rewrites the pages of every round of the branch and the round's\n"
                    "ballot sheets and overview; a page or document that cannot be written is reported,\n"
                    "the draw stays saved. An option whose control the dialog disables for this round\n"
                    "(under WUDC rules, or in round 1) is refused. Choices the tournament keeps, such as\n"
                    "the pull-up preference, start as the dialog shows them.\n"
                    "The adjudicators are allocated to the new debates. Without --seed the seed comes\n"
                    "from the clock and is printed to standard error; the same seed and data give the\n"
                    "same draw and panels.\n\n") +
        kDrawListingHelp;
    command.run = runDraw;
    return command;
}

} // namespace palavrine::cli
