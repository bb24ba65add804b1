// palavrine-cli results: enters the results of the drawn round, from a file or at random, and then
// stores, advances and publishes as the main window's "Enter results" does.
#include "cli_command.h"
#include "cli_prompter.h"
#include "round_pages_report.h"

#include "model/random_source.h"
#include "model/tournament.h"
#include "results/result_fields.h"
#include "results/round_results.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "tabroom/advance_round.h"
#include "tabroom/enter_results.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_creation.h"
#include "tabroom/status_text.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>

namespace palavrine::cli {

namespace {

constexpr const char* kSubstituteMark = "sub";

// Where a drawn team sits: its debate and position.
struct Seat {
    Debate* debate = nullptr;
    int position = 0;
    bool entered = false;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

bool isBlankLine(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Fills the debates from the lines of `text`; the reasons it could not go into `problems`.
void enterFromText(Tournament& tournament, const std::string& text, const std::string& file,
                   std::vector<std::string>& problems) {
    std::map<std::string, Seat> seats;
    for (Debate& debate : tournament.debates)
        for (int position = 0; position < kPositions; ++position)
            if (const Team* team = debate.teams[position])
                seats[team->name.str()] = Seat{&debate, position, false};

    const int speakers = std::clamp(tournament.teamSize, 0, kMaxTeamSize);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isBlankLine(line))
            continue;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        const std::vector<std::string> fields = splitTabs(line);
        const std::size_t expected = 2 + static_cast<std::size_t>(speakers);
        if (fields.size() != expected && fields.size() != expected + 1) {
            problems.push_back(where + "expected the team name, the rank and " + std::to_string(speakers) +
                               " speaker points, separated by tabs, and optionally \"sub\"");
            continue;
        }
        const auto seat = seats.find(fields[0]);
        if (seat == seats.end()) {
            problems.push_back(where + "no team named '" + fields[0] + "' debates in this round");
            continue;
        }
        if (seat->second.entered) {
            problems.push_back(where + "the team '" + fields[0] + "' appears a second time");
            continue;
        }
        const bool substitute = fields.size() == expected + 1 && !fields.back().empty();
        if (substitute && fields.back() != kSubstituteMark) {
            problems.push_back(where + "the last field is \"sub\" or nothing, not '" + fields.back() + "'");
            continue;
        }
        if (substitute && tournament.knockout) {
            problems.push_back(where + "a substitute team cannot be marked in a knockout round");
            continue;
        }
        seat->second.entered = true;
        Debate& debate = *seat->second.debate;
        const int position = seat->second.position;
        debate.ranks[position] = parseRankField(fields[1]);
        debate.teamPoints[position] = 0;
        for (int m = 0; m < speakers; ++m) {
            debate.speakerPoints[position][m] = parseSpeakerPoints(fields[2 + static_cast<std::size_t>(m)]);
            debate.teamPoints[position] += debate.speakerPoints[position][m];
        }
        debate.substituted[position] = substitute;
    }
    for (const auto& [name, seat] : seats)
        if (!seat.entered)
            problems.push_back(file + ": no result for the team '" + name + "'");
}

int runResults(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = resultsCommand().syntax;
    const bool random = arguments.has("--random");
    const bool fromFile = arguments.positionals.size() > 1;
    if (random == fromFile)
        return usageError(syntax, context.err,
                          random ? "give FILE or --random, not both" : "give FILE or --random");
    if (arguments.has("--seed") && !random)
        return usageError(syntax, context.err, "--seed goes with --random");
    uint32_t seed = 0;
    if (arguments.has("--seed") && !parseSeed(arguments.value("--seed"), seed))
        return usageError(syntax, context.err, kSeedProblem);

    std::string text;
    if (fromFile && !readWholeFile(arguments.positionals[1], text)) {
        context.err << "palavrine-cli results: could not read '" << arguments.positionals[1] << "'\n";
        return kExitFailure;
    }
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter))
        return kExitFailure;
    if (!tournament.isDrawn()) {
        context.err << "palavrine-cli results: round " << tournament.roundsDone + 1
                    << " has not been drawn yet\n";
        return kExitFailure;
    }

    if (random) {
        if (!arguments.has("--seed")) {
            seed = clockSeed();
            context.err << "palavrine-cli results: seed " << seed << "\n";
        }
        programRandomSource().Seed(seed);
        RandomiseResults(tournament, programRandomSource());
    } else {
        std::vector<std::string> problems;
        enterFromText(tournament, text, arguments.positionals[1], problems);
        if (!problems.empty()) {
            for (const std::string& problem : problems)
                context.err << "palavrine-cli results: " << problem << "\n";
            context.err << "palavrine-cli results: nothing was stored\n";
            return kExitFailure;
        }
    }

    RepublishReport pages;
    const EnterResultsOutcome outcome = enterResults(
        tournament, context.prompter, [&] { return CommitRoundResults(tournament, context.prompter); },
        &pages);
    if (outcome != EnterResultsOutcome::Advanced) {
        context.err << "palavrine-cli results: nothing was stored\n";
        return kExitFailure;
    }
    // Stored and advanced: pages that could not be rebuilt are reported, not a failure of the results.
    printRepublishReport(pages, context, "results");
    context.out << "Current position: " << utf8FromAnsi(roundStatusText(tournament)) << "\n";
    return kExitSuccess;
}

} // namespace

CliCommand resultsCommand() {
    CliCommand command;
    command.syntax.name = "results";
    command.syntax.summary = "enter the drawn round's results, advance and publish";
    command.syntax.arguments = {"PATH.trm", "FILE"};
    command.syntax.optionalArguments = 1;
    command.syntax.options = {
        {"--random", "", "random results instead of FILE", false},
        {"--seed", "N", "seed of the random results (default: the clock)", false},
    };
    command.syntax.description =
        "Enters the results of the drawn round and commits them with the results window's checks,\n"
        "then stores the round, advances to the next one and publishes, as \"Enter results\" does.\n"
        "FILE holds one line per drawn team, its fields separated by tabs:\n"
        "  team name, rank (1 to 4), the points of each speaker, and optionally \"sub\"\n"
        "when a substitute team debated in its place. Every drawn team appears once.\n"
        "Ranks that disagree with the team points are accepted only with --yes. With --random\n"
        "every speaker gets random points and the ranks follow them; without --seed the seed\n"
        "comes from the clock and is printed to standard error.\n";
    command.run = runResults;
    return command;
}

} // namespace palavrine::cli
