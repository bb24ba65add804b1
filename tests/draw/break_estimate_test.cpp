#include "draw/break_estimate.h"

#include "model/tournament.h"

#include <gtest/gtest.h>

#include <vector>

namespace palavrine {
namespace {

struct BreakSetup {
    int roundsDone = 0;
    int breakRounds = 0;
    int breakSize = 4;
};

// Teams with the given rank points, all active, in the given order.
void fill(Tournament& tournament, const std::vector<double>& rankPoints, BreakSetup setup) {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    for (double points : rankPoints)
        tournament.addTeam("team " + std::to_string(tournament.teamCount()), "", "")->rankPoints = points;
    tournament.roundsDone = setup.roundsDone;
    tournament.breakRounds = setup.breakRounds;
    tournament.breakSize = setup.breakSize;
}

Team* teamWithPoints(Tournament& tournament, double rankPoints) {
    for (auto& team : tournament.teams)
        if (team->rankPoints == rankPoints)
            return team.get();
    return nullptr;
}

TEST(UpdateBreakEstimate, WithoutRoundsLeftTakesTheRoundedPointsOfTheLastBreakingPlace) {
    Tournament tournament;
    fill(tournament, {2, 9, 8, 7.5, 6, 5, 4, 3}, {3, 3, 4});
    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.breakpointEstimate, 6);
    // Groups of four down the standings: 9 can break, 5 cannot.
    EXPECT_EQ(tournament.relevantDebates, 1);
}

TEST(UpdateBreakEstimate, RoundsHalvesUp) {
    for (const auto& [fourthPlace, expected] : std::vector<std::pair<double, int>>{{2.5, 3}, {2.4999, 2}}) {
        SCOPED_TRACE(fourthPlace);
        Tournament tournament;
        fill(tournament, {9, 8, 7, fourthPlace, 1, 1, 0, 0}, {2, 2, 4});
        updateBreakEstimate(tournament);
        EXPECT_EQ(tournament.breakpointEstimate, expected);
    }
}

TEST(UpdateBreakEstimate, SimulatesTheRemainingRounds) {
    Tournament tournament;
    fill(tournament, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 4});
    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.breakpointEstimate, 3);
    EXPECT_EQ(tournament.relevantDebates, 2);
}

TEST(UpdateBreakEstimate, SimulatesOnlyTeamsThatFillWholeDebates) {
    Tournament tournament;
    fill(tournament, {6, 6, 6, 4, 3, 2, 1, 0, 0}, {2, 3, 8});
    tournament.activeTeamCount = 12; // stale: the list decides
    updateBreakEstimate(tournament);
    // With the ninth team in the simulation the eighth place would score 1.
    EXPECT_EQ(tournament.breakpointEstimate, 0);
    // The standings are walked in fours while k is below the number of active teams: 0, 4 and 8.
    EXPECT_EQ(tournament.relevantDebates, 3);
}

TEST(UpdateBreakEstimate, BreakLargerThanTheTeamsIsNotAvailable) {
    Tournament tournament;
    fill(tournament, std::vector<double>(12, 3.0), {2, 4, 16});
    tournament.breakpointEstimate = 7;
    tournament.relevantDebates = 2;
    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.breakpointEstimate, -1);
    EXPECT_EQ(tournament.relevantDebates, -1);
}

TEST(UpdateBreakEstimate, BreakLargerThanTheSimulatedTeamsIsNotAvailable) {
    // Thirteen teams but only eleven active: eight are simulated, so there is no twelfth score.
    Tournament tournament;
    fill(tournament, std::vector<double>(13, 3.0), {2, 4, 12});
    tournament.team(0).active = false;
    tournament.team(1).active = false;
    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.breakpointEstimate, -1);
    EXPECT_EQ(tournament.relevantDebates, -1);

    for (auto& team : tournament.teams)
        team->active = true;
    updateBreakEstimate(tournament);
    EXPECT_NE(tournament.breakpointEstimate, -1);
}

TEST(UpdateBreakEstimate, CountsDebatesOfTheDrawWithATeamThatCanStillBreak) {
    Tournament tournament;
    fill(tournament, {9, 8, 7, 6, 5.99995, 4, 3, 2, 1, 1, 0, 0}, {3, 3, 4});
    tournament.createDebates(3);
    // One strong debate, one whose only hope is within the tolerance, one without hope and a gap.
    const std::vector<std::vector<double>> seats = {{9, 2, 1, 0}, {5.99995, 4, 3, 0}, {8, 7, 6, 1}};
    for (std::size_t d = 0; d < seats.size(); ++d)
        for (std::size_t p = 0; p < kPositions; ++p)
            tournament.debates[d].teams[p] = teamWithPoints(tournament, seats[d][p]);
    tournament.debates[1].teams[3] = nullptr;

    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.breakpointEstimate, 6);
    for (const double hopeless : {4.0, 3.0, 2.0, 1.0})
        EXPECT_FALSE(canStillBreak(tournament, hopeless));
    EXPECT_EQ(tournament.relevantDebates, 3);

    tournament.debates[1].teams[0] = teamWithPoints(tournament, 2);
    updateBreakEstimate(tournament);
    EXPECT_EQ(tournament.relevantDebates, 2);
}

TEST(CanStillBreak, AddsThreePointsForEveryRemainingRound) {
    Tournament tournament;
    fill(tournament, {}, {3, 5, 4});
    tournament.breakpointEstimate = 10;
    EXPECT_TRUE(canStillBreak(tournament, 4.0));
    EXPECT_TRUE(canStillBreak(tournament, 3.99995));
    EXPECT_FALSE(canStillBreak(tournament, 3.9998));

    tournament.breakRounds = 2; // already past the break: the remaining rounds count against the team
    EXPECT_FALSE(canStillBreak(tournament, 10.0));
    EXPECT_TRUE(canStillBreak(tournament, 13.0));
}

} // namespace
} // namespace palavrine
