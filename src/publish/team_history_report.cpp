/*
 * Writes a plain-text history of one team for a loaded round. WriteTeamHistoryRound walks every
 * debate and runs CheckRankingAgreement on each, including debates the team did not sit in. It
 * passes the team's debates to writeDebate, which prints each position's team with its rank
 * points, the rank points of the round, each speaker's points and the panel. The caller must have
 * loaded the round and rebuilt the totals before calling.
 */
#include "publish/team_history_report.h"

#include "model/tournament.h"
#include "results/ranking.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

namespace palavrine {
namespace {

// Indexed by position; each label carries the ", " that follows it.
constexpr std::array<const char*, kPositions> kLabels{"OG, ", "OO, ", "CG, ", "CO, "};

// Rank points in the shortest general form: 3, 12, 0, 2.5.
std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Empty seats are skipped.
bool sitsIn(const Debate& debate, int32_t teamIdent) {
    return std::any_of(debate.teams.begin(), debate.teams.end(),
                       [&](const Team* team) { return team && team->ident == teamIdent; });
}

void writeDebate(const Tournament& tournament, const Debate& debate, int round, std::ostream& report) {
    report << "----> Round " << round << '\n';
    // The number of speaker lines per team is teamSize limited to 0..kMaxTeamSize; a negative
    // teamSize prints none.
    const std::size_t speakers = static_cast<std::size_t>(std::clamp(tournament.teamSize, 0, kMaxTeamSize));
    for (std::size_t p = 0; p < kPositions; ++p) {
        const Team* team = debate.teams[p];
        report << kLabels[p] << (team ? team->name.view() : "") << " (rk "
               << shortNumber(team ? team->rankPoints : 0) << "), " << shortNumber(debate.roundRankPoints[p])
               << " rank points:\n";
        for (std::size_t m = 0; m < speakers; ++m) {
            // A missing member still gets a line with an empty name and the stored points.
            const bool named = team && m < team->members.size();
            report << "  " << (named ? team->members[m].name.view() : "") << ", "
                   << debate.speakerPoints[p][m] << " speaks\n";
        }
    }
    report << "Adj.:";
    // The panel is every adjudicator whose assignedDebate points at this debate, each after a '/':
    // "Adj.:/A/B".
    for (const auto& adjudicator : tournament.adjudicators)
        if (adjudicator->assignedDebate == &debate)
            report << '/' << adjudicator->name.view();
    report << "\n\n";
}

} // namespace

void WriteTeamHistoryRound(Tournament& tournament, int32_t teamIdent, int round, std::ostream& report) {
    for (Debate& debate : tournament.debates) {
        // Runs for every debate before the team filter.
        CheckRankingAgreement(debate, false);
        if (sitsIn(debate, teamIdent))
            writeDebate(tournament, debate, round, report);
    }
}

} // namespace palavrine
