// palavrine-cli draw: draws the current round as the round creation dialog's OK does, saves it as the
// draw editor's OK does and prints it. Each option stands for a control of the dialog; an option whose
// control the dialog would disable for this round is refused with the rule that disables it.
#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_listing.h"
#include "round_pages_report.h"

#include "draw/draw_counts.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/save_round.h"

#include <ostream>
#include <sstream>

namespace palavrine::cli {

namespace {

constexpr const char* kRoundOneRule = "is not available in round 1, which is drawn at random";
constexpr const char* kWudcRule = "is not allowed under WUDC rules";

struct DrawChoices {
    std::string motion; // UTF-8
    bool seeded = false;
    uint32_t seed = 0;
    std::string venues = "";
    PairingChoice choice = PairingChoice::PreserveBrackets;
    int rankTolerance = 2;
    int bubblePosition = -1; // none
};

// Reads the option values that need no tournament; an empty result means they are all usable.
std::string readChoices(const ParsedArguments& arguments, DrawChoices& choices) {
    if (!arguments.has("--motion"))
        return "--motion is required";
    choices.motion = arguments.value("--motion");
    long long number = 0;
    if (arguments.has("--seed")) {
        if (!parseSeed(arguments.value("--seed"), choices.seed))
            return kSeedProblem;
        choices.seeded = true;
    }
    const std::string mode = arguments.value("--mode", "preserve");
    if (mode == "positioned") {
        choices.choice = PairingChoice::Positioned;
    } else if (mode.rfind("tolerance:", 0) == 0) {
        if (!parseWhole(mode.substr(10), kRankToleranceMinimum, kRankToleranceMaximum, number))
            return "--mode tolerance:K takes K from 1 to 20";
        choices.choice = PairingChoice::Tolerance;
        choices.rankTolerance = static_cast<int>(number);
    } else if (mode != "preserve") {
        return "--mode is preserve, tolerance:K or positioned";
    }
    if (arguments.has("--bubble")) {
        const std::string size = arguments.value("--bubble");
        for (int position = 0; position <= kBubblePositionMaximum; ++position)
            if (size == std::to_string(4 << position))
                choices.bubblePosition = position;
        if (choices.bubblePosition < 0)
            return "--bubble takes 4, 8, 16, 32 or 64";
    }
    choices.venues = arguments.value("--venues");
    return {};
}

// The option given for a control that this round disables, with the rule; empty when there is none.
std::string disabledOption(const ParsedArguments& arguments, const DrawChoices& choices,
                           const Tournament& tournament, const RoundCreationForm& form) {
    const bool roundOne = tournament.roundsDone == 0;
    const bool preserving = choices.choice == PairingChoice::PreserveBrackets;
    if (arguments.has("--mode") && roundOne)
        return std::string("--mode ") + kRoundOneRule;
    if (!preserving &&
        !(choices.choice == PairingChoice::Tolerance ? form.toleranceEnabled : form.positionedEnabled))
        return "--mode " + arguments.value("--mode") + " " + kWudcRule;
    const std::pair<const char*, bool> boxes[] = {
        {"--power-in-brackets", form.powerInBrackets.enabled && preserving},
        {"--no-optimize-pullups", form.optimizePullups.enabled && preserving},
        {"--bubble", form.bubble.enabled},
        {"--knockout", form.knockout.enabled},
        {"--avoid-local-matches", form.avoidLocalMatches.enabled},
    };
    for (const auto& [option, enabled] : boxes) {
        if (!arguments.has(option) || enabled)
            continue;
        const std::string name = option;
        if (roundOne && name != "--avoid-local-matches")
            return name + " " + kRoundOneRule;
        if (name == "--avoid-local-matches" && !roundOne)
            return name + " applies to round 1 only";
        if (!preserving)
            return name + " needs --mode preserve";
        return name + " " + kWudcRule;
    }
    return {};
}

// The venues to use, as list selections; an empty `problem` when they could be read.
std::vector<bool> chooseVenues(const Tournament& tournament, const std::string& given, std::string& problem) {
    const int venueCount = std::clamp(tournament.venueCount, 0, kMaxVenues);
    std::vector<bool> selected(static_cast<std::size_t>(venueCount), false);
    long long count = 0;
    if (given.empty() || given == "all" || parseWhole(given, 0, venueCount, count)) {
        if (given.empty())
            count =
                tournament.roundsDone == 0 ? venueCount : std::min(venueCount, activeTeamsOf(tournament) / 4);
        else if (given == "all")
            count = venueCount;
        std::fill(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(count), true);
        return selected;
    }
    if (given.find_first_not_of("0123456789") == std::string::npos) {
        problem = "--venues " + given + ": the tournament has " + std::to_string(venueCount) + " venues";
        return selected;
    }
    std::istringstream names(given);
    std::string name;
    while (std::getline(names, name, ',')) {
        const std::string ansi = ansiFromUtf8(name);
        int found = -1;
        for (int index = 0; index < venueCount && found < 0; ++index)
            if (tournament.venues[static_cast<std::size_t>(index)].name == ansi)
                found = index;
        if (found < 0) {
            problem = "--venues: no venue is named '" + name + "'";
            return selected;
        }
        selected[static_cast<std::size_t>(found)] = true;
    }
    return selected;
}

int runDraw(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = drawCommand().syntax;
    DrawChoices choices;
    if (const std::string problem = readChoices(arguments, choices); !problem.empty())
        return usageError(syntax, context.err, problem);
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter))
        return kExitFailure;

    RoundCreationForm form;
    form.prepare(tournament);
    if (const std::string problem = disabledOption(arguments, choices, tournament, form); !problem.empty())
        return usageError(syntax, context.err, problem);
    std::string problem;
    const std::vector<bool> venues = chooseVenues(tournament, choices.venues, problem);
    if (!problem.empty())
        return usageError(syntax, context.err, problem);

    form.setVenuesSelected(tournament, venues);
    form.choose(tournament, choices.choice);
    form.setRankTolerance(tournament, choices.rankTolerance);
    form.setPowerInBrackets(tournament, arguments.has("--power-in-brackets"));
    form.setOptimizePullups(tournament, !arguments.has("--no-optimize-pullups"));
    if (form.bubble.enabled) {
        form.setBubble(choices.bubblePosition >= 0);
        form.setBubblePosition(choices.bubblePosition >= 0 ? choices.bubblePosition : form.bubblePosition);
    }
    if (form.knockout.enabled)
        form.setKnockout(tournament, arguments.has("--knockout"));
    form.avoidLocalMatches.checked = arguments.has("--avoid-local-matches");
    form.setLocalAdjudication(!arguments.has("--allow-local-adjudication"));

    RandomSource& random = programRandomSource();
    const uint32_t seed = choices.seeded ? choices.seed : clockSeed();
    if (!choices.seeded)
        context.err << "palavrine-cli draw: seed " << seed << "\n";
    random.Seed(seed);
    if (!form.createDraw(tournament, random, context.prompter)) {
        context.err << "palavrine-cli draw: nothing was drawn\n";
        return kExitFailure;
    }
    if (!saveDrawnRound(tournament, ansiFromUtf8(choices.motion), context.prompter))
        return kExitFailure;
    // The draw is saved whatever becomes of the pages: a failed page is reported, not a failed draw.
    republishRoundPages(tournament, context, "draw");
    // Still to come after a confirmed draw, as in the window: the round's ballots and overview.
    printDraw(context.out, tournament);
    return kExitSuccess;
}

} // namespace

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
        {"--mode", "preserve|tolerance:K|positioned", "pairing of later rounds (default: preserve)", false},
        {"--power-in-brackets", "", "give positions inside a bracket by speaker points, not at random",
         false},
        {"--no-optimize-pullups", "", "do not prefer teams pulled up least often", false},
        {"--bubble", "SIZE", "bubble-pair for a break of 4, 8, 16, 32 or 64 teams", false},
        {"--avoid-local-matches", "", "round 1: keep teams of one institution apart", false},
        {"--allow-local-adjudication", "", "clear the \"Avoid same-institution adjudication\" box", false},
        {"--knockout", "", "make this round a knockout round", false},
    };
    command.syntax.description =
        std::string("Draws the current round as the round creation dialog does, with the options\n"
                    "standing for its controls, and saves it with the motion as the draw editor's OK\n"
                    "does (the settings file and the round's teams, adjudicators, venues and debates\n"
                    "files), then rewrites the pages of every round of the branch; a page that cannot\n"
                    "be written is reported, the draw stays saved. An option whose control the dialog\n"
                    "disables for this round (under WUDC rules, or in round 1) is refused. The\n"
                    "adjudicators are allocated to the new debates. Without --seed the seed comes\n"
                    "from the clock and is printed to standard error; the same seed and data give the\n"
                    "same draw and panels.\n\n") +
        kDrawListingHelp;
    command.run = runDraw;
    return command;
}

} // namespace palavrine::cli
