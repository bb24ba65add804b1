/*
 * Reads a pasted results text into the current round's debates. readResultsText first maps each
 * drawn team's name to its Seat (debate and position). It then gives every non-blank line, split
 * at tabs, to enterLine, which checks the line and writes the ranks, speaker points, team-point
 * sum and substitute flag. A seat's entered flag catches a team's second line, and at the end it
 * shows which teams had no line. Problems come back in line order, followed by the teams without
 * results in name order.
 */
#include "results/results_text.h"

#include "model/saturating.h"
#include "model/tournament.h"
#include "results/result_fields.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace palavrine {

namespace {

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
    // getline drops the empty field after a final TAB. With 2 speakers, "A\t1\t70\t71\t" would
    // give 4 fields; the added empty one makes 5, which is read as no substitute.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

bool isBlankLine(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The problem with one line, empty when its entries went into the team's debate.
std::string enterLine(const Tournament& tournament, const std::vector<std::string>& fields,
                      std::map<std::string, Seat>& seats, int speakers) {
    // With 2 speakers, a line needs 4 fields, or 5 with the sub column.
    const std::size_t expected = 2 + static_cast<std::size_t>(speakers);
    if (fields.size() != expected && fields.size() != expected + 1)
        return "expected the team name, the rank and " + std::to_string(speakers) +
               " speaker points, separated by tabs, and optionally \"sub\"";
    const auto seat = seats.find(fields[0]);
    if (seat == seats.end())
        return "no team named '" + fields[0] + "' debates in this round";
    if (seat->second.entered)
        return "the team '" + fields[0] + "' appears a second time";
    const bool substitute = fields.size() == expected + 1 && !fields.back().empty();
    if (substitute && fields.back() != kSubstituteMark)
        return "the last field is \"sub\" or nothing, not '" + fields.back() + "'";
    if (substitute && tournament.knockout)
        return "a substitute team cannot be marked in a knockout round";
    // Set only after every check has passed, so a rejected line leaves the team open to a later
    // line. If no later line comes, the team is also reported as having no result.
    seat->second.entered = true;
    Debate& debate = *seat->second.debate;
    const int position = seat->second.position;
    debate.ranks[position] = parseRankField(fields[1]);
    debate.teamPoints[position] = 0;
    for (int m = 0; m < speakers; ++m) {
        // Text that cannot be read gives 0, which the commit's range check refuses.
        debate.speakerPoints[position][m] = parseSpeakerPoints(fields[2 + static_cast<std::size_t>(m)]);
        debate.teamPoints[position] =
            saturatingAdd(debate.teamPoints[position], debate.speakerPoints[position][m]);
    }
    debate.substituted[position] = substitute;
    return {};
}

} // namespace

std::vector<ResultsTextProblem> readResultsText(Tournament& tournament, const std::string& text) {
    std::map<std::string, Seat> seats;
    for (Debate& debate : tournament.debates)
        for (int position = 0; position < kPositions; ++position)
            if (const Team* team = debate.teams[position])
                seats[team->name.str()] = Seat{&debate, position, false};

    std::vector<ResultsTextProblem> problems;
    // The clamp keeps the speaker indexes within the speakerPoints array.
    const int speakers = std::clamp(tournament.teamSize, 0, kMaxTeamSize);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Handles CR LF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isBlankLine(line))
            continue;
        if (std::string problem = enterLine(tournament, splitTabs(line), seats, speakers); !problem.empty())
            problems.push_back({number, std::move(problem)});
    }
    // The map is ordered by name bytes, so the missing teams are listed in that order.
    for (const auto& [name, seat] : seats)
        if (!seat.entered)
            problems.push_back({0, "no result for the team '" + name + "'"});
    return problems;
}

} // namespace palavrine
