// palavrine-cli results: enters the results of the drawn round, from a file or at random, and then
// stores, advances and publishes as the main window's "Enter results" does.
#include "cli_command.h"
#include "cli_prompter.h"
#include "round_pages_report.h"

#include "model/random_source.h"
#include "model/tournament.h"
#include "results/results_text.h"
#include "tabroom/advance_round.h"
#include "tabroom/round_commands.h"
#include "tabroom/status_report.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runResults(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = resultsCommand().syntax;
    const bool random = arguments.has("--random");
    // FILE is optional (optionalArguments = 1), so a second positional is what marks the file
    // mode.
    const bool fromFile = arguments.positionals.size() > 1;
    // One test covers both errors. "--random" with FILE makes both true, and neither makes both
    // false; for example, "results t.trm" gets "give FILE or --random".
    if (random == fromFile)
        return usageError(syntax, context.err,
                          random ? "give FILE or --random, not both" : "give FILE or --random");
    if (arguments.has("--seed") && !random)
        return usageError(syntax, context.err, "--seed goes with --random");
    std::optional<uint32_t> seed;
    if (arguments.has("--seed") && !parseSeed(arguments.value("--seed"), seed.emplace()))
        return usageError(syntax, context.err, kSeedProblem);

    std::string text;
    // The file is read before the round is opened, so an unreadable FILE touches nothing.
    if (fromFile && !readInputText(arguments.positionals[1], context.in, text)) {
        context.err << "palavrine-cli results: could not read '" << arguments.positionals[1] << "'\n";
        return kExitFailure;
    }
    Tournament tournament;
    if (const CommandOutcome opened =
            openRoundForResults(tournament, arguments.positionals[0], context.prompter);
        !opened)
        return printRefusal(opened, context, "results");

    RepublishReport pages;
    CommandOutcome stored;
    if (random) {
        RandomSource source;
        const uint32_t seedTaken = seedRandom(source, seed);
        if (!seed)
            context.err << "palavrine-cli results: seed " << seedTaken << "\n";
        stored = enterRandomResults(tournament, source, context.prompter, pages);
    } else {
        std::vector<ResultsTextProblem> problems;
        // Problems are collected while the text is entered and printed below before the outcome is
        // tested, so every bad line is shown even when storing is refused.
        stored = enterResultsText(tournament, text, context.prompter, pages, problems);
        const std::string& file = arguments.positionals[1];
        for (const ResultsTextProblem& problem : problems)
            context.err << "palavrine-cli results: " << file
                        << (problem.line > 0 ? ":" + std::to_string(problem.line) : std::string()) << ": "
                        << problem.message << "\n";
    }
    if (!stored)
        return printRefusal(stored, context, "results");
    // Stored and advanced: pages that could not be rebuilt are reported, not a failure of the results.
    printRepublishReport(pages, context, "results");
    // After storing and advancing, the command prints the new position rather than the results.
    context.out << currentPositionLine(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand resultsCommand() {
    CliCommand command;
    command.syntax.name = "results";
    command.syntax.summary = "enter the drawn round's results, advance and publish";
    command.syntax.arguments = {"PATH.trm", "FILE"};
    // The last declared argument, FILE, may be left out. runResults tells the two modes apart by
    // the count of positionals.
    command.syntax.optionalArguments = 1;
    command.syntax.options = {
        {"--random", "", "random results instead of FILE", false},
        {"--seed", "N", "seed of the random results (default: the clock)", false},
    };
    command.syntax.description =
        "Enters the results of the drawn round and commits them with the results window's checks,\n"
        "then stores the round, advances to the next one and publishes, as \"Enter results\" does.\n"
        "FILE ('-' reads standard input) holds one line per drawn team, its fields separated by tabs:\n"
        "  team name, rank (1 to 4), the points of each speaker, and optionally \"sub\"\n"
        "when a substitute team debated in its place. Every drawn team appears once.\n"
        "Ranks that disagree with the team points are accepted only with --yes. With --random\n"
        "every speaker gets random points and the ranks follow them; without --seed the seed\n"
        "comes from the clock and is printed to standard error.\n";
    command.run = runResults;
    return command;
}

} // namespace palavrine::cli
