// The break estimate: the rank points that a team needs, at worst, to break, and the number of debates
// of the current round in which some team can still reach them.
//
// The remaining qualification rounds are simulated four times over the standings, handing out 0..3
// rank points in a fixed pattern shifted by one place each time; the estimate is the lowest score
// that the last breaking place reaches in any of the four simulations.
#include "draw/break_estimate.h"

#include "draw/standings.h"
#include "model/tournament.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace palavrine {
namespace {

constexpr double kBreakTolerance = 0.0001;

int countActiveTeams(const Tournament& tournament) {
    return static_cast<int>(std::count_if(tournament.teams.begin(), tournament.teams.end(),
                                          [](const auto& team) { return team->active; }));
}

// Rank points rounded half up; kept in double so that absurd values from a file cannot overflow.
double roundedRankPoints(double rankPoints) {
    return std::floor(rankPoints + 0.5);
}

int32_t clampToInt32(double value) {
    if (!(value > INT32_MIN))
        return INT32_MIN;
    if (value > INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// Score of place `breakSize` after the remaining rounds, with the pattern shifted by `rotation`.
double simulatedBreakScore(const Tournament& tournament, int simulatedTeams, int rotation) {
    std::vector<double> scores(static_cast<std::size_t>(simulatedTeams));
    for (int k = 0; k < simulatedTeams; ++k)
        scores[static_cast<std::size_t>(k)] = roundedRankPoints(tournament.team(k).rankPoints);
    for (int round = tournament.roundsDone; round < tournament.breakRounds; ++round) {
        for (int k = 0; k < simulatedTeams; ++k)
            scores[static_cast<std::size_t>(k)] += (k + rotation) % kPositions;
        std::sort(scores.begin(), scores.end(), std::greater<>());
    }
    return scores[static_cast<std::size_t>(tournament.breakSize - 1)];
}

int countRelevantDebatesOfDraw(const Tournament& tournament) {
    int relevant = 0;
    for (const Debate& debate : tournament.debates) {
        const bool anyCanBreak = std::any_of(debate.teams.begin(), debate.teams.end(), [&](const Team* team) {
            return team != nullptr && canStillBreak(tournament, team->rankPoints);
        });
        if (anyCanBreak)
            ++relevant;
    }
    return relevant;
}

// Before the draw the standings are taken four at a time, and the count stops at the first group
// whose leader cannot break any more.
int countRelevantGroupsOfStandings(const Tournament& tournament, int activeTeams) {
    int relevant = 0;
    for (int k = 0; k < activeTeams; k += kPositions) {
        if (!canStillBreak(tournament, tournament.team(k).rankPoints))
            break;
        ++relevant;
    }
    return relevant;
}

} // namespace

void updateBreakEstimate(Tournament& tournament) {
    tournament.breakpointEstimate = -1;
    tournament.relevantDebates = -1;
    SortTeams(tournament, true);

    // Counted from the list: the stored counter can lag behind a debates file that changed who is active.
    const int activeTeams = countActiveTeams(tournament);
    const int simulatedTeams = activeTeams - activeTeams % kPositions;
    // Only teams that fill whole debates are simulated, so a break larger than that has no score
    // in its last place and the estimate stays unavailable.
    if (tournament.breakSize <= 0 || tournament.breakSize > tournament.teamCount() ||
        tournament.breakSize > simulatedTeams)
        return;

    double estimate = 0;
    for (int rotation = 0; rotation < kPositions; ++rotation) {
        const double candidate = simulatedBreakScore(tournament, simulatedTeams, rotation);
        if (rotation == 0 || candidate < estimate)
            estimate = candidate;
    }
    tournament.breakpointEstimate = clampToInt32(estimate);
    tournament.relevantDebates = tournament.isDrawn()
                                     ? countRelevantDebatesOfDraw(tournament)
                                     : countRelevantGroupsOfStandings(tournament, activeTeams);
}

bool canStillBreak(const Tournament& tournament, double rankPoints) {
    const double remainingRounds = static_cast<double>(tournament.breakRounds) - tournament.roundsDone;
    return rankPoints + remainingRounds * (kPositions - 1) - tournament.breakpointEstimate >=
           -kBreakTolerance;
}

} // namespace palavrine
