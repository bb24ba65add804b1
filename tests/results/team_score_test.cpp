/*
 * Tests how team and speaker tabs are ordered, placed and averaged. teamWith and tabOf build
 * TabData by hand: list positions become idents, and each speaker's total is the sum of its round
 * points. The results are then checked through TeamCmp, the tab order and place functions,
 * scoringRounds and formatSpeakerAverage.
 */
#include "results/team_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

// Each inner vector is one speaker's points by round, and its sum becomes that speaker's total.
TeamTabEntry teamWith(double rankPoints, int32_t speakerPoints,
                      std::vector<std::vector<int32_t>> speakerRounds = {}) {
    TeamTabEntry team;
    team.totalRankPoints = rankPoints;
    team.totalSpeakerPoints = speakerPoints;
    for (const auto& rounds : speakerRounds) {
        int32_t total = 0;
        for (int32_t points : rounds)
            total += points;
        team.speakerRoundPoints.push_back(rounds);
        team.speakerTotals.push_back(total);
    }
    return team;
}

// Gives each team its list position as ident and records the same mapping in teamIndexByIdent.
TabData tabOf(std::vector<TeamTabEntry> teams) {
    TabData data;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        teams[t].ident = static_cast<int32_t>(t);
        data.teamIndexByIdent[teams[t].ident] = static_cast<int>(t);
    }
    data.teams = std::move(teams);
    return data;
}

TEST(TeamCmp, RankPointsFirstThenSpeakerPoints) {
    const TeamCmp before;
    // Each argument here is rank points, then speaker points.
    EXPECT_TRUE(before({7, 100}, {6, 300}));
    EXPECT_TRUE(before({6, 301}, {6, 300}));
    EXPECT_FALSE(before({6, 300}, {6, 300}));
    // A rank-point gap of 0.000000005 counts as a tie here, so speaker points decide; the next
    // line would otherwise also be true.
    EXPECT_TRUE(before({6.000000005, 301}, {6, 300}));
    EXPECT_FALSE(before({6.000000005, 300}, {6, 301}));
}

TEST(TeamTab, TiesShareAPlaceAndTheNextPlaceSkips) {
    const TabData data = tabOf({teamWith(3, 400), teamWith(6, 450), teamWith(6, 450), teamWith(6, 460),
                                teamWith(6, 440), teamWith(3, 400)});
    const std::vector<int> order = teamTabOrder(data);
    // 6/460 comes first, then the two 6/450 teams in list order, then 6/440, then the two 3/400
    // teams.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 0, 5}));
    // Level on rank points but not on speaker points: no shared place.
    EXPECT_EQ(teamTabPlaces(data, order), (std::vector<int>{1, 2, 2, 4, 5, 5}));
}

TEST(SpeakerTab, OrdersByTotalWithTiesInListOrderAndSharesPlaces) {
    const TabData data = tabOf({teamWith(0, 0, {{70, 75}, {80, 70}}), teamWith(0, 0, {{76, 79}, {72, 60}}),
                                teamWith(0, 0, {{75, 70}, {77, 78}})});
    const std::vector<SpeakerRef> order = speakerTabOrder(data);
    // Totals are 145 and 150 for team 0, 155 and 132 for team 1, 145 and 155 for team 2, so both
    // 155s come first in list order.
    EXPECT_EQ(order, (std::vector<SpeakerRef>{{1, 0}, {2, 1}, {0, 1}, {0, 0}, {2, 0}, {1, 1}}));
    EXPECT_EQ(speakerTabPlaces(data, order), (std::vector<int>{1, 1, 3, 4, 4, 6}));
}

TEST(SpeakerAverage, CountsOnlyRoundsWithPointsUpToTheRound) {
    const TeamTabEntry team = teamWith(0, 0, {{74, 0, 77, 80}, {0, 0, 0, 0}});
    // Speaker 0's points up to round 3 are 74, 0 and 77, and only the nonzero rounds count.
    EXPECT_EQ(scoringRounds(team, 0, 3), 2); // the substituted round does not count
    EXPECT_EQ(scoringRounds(team, 0, 4), 3);
    // 151 / 2 = 75.5, written with two decimals.
    EXPECT_EQ(formatSpeakerAverage(151, scoringRounds(team, 0, 3), "."), "75.50");
    // With no scoring rounds the result is zeros rather than a division by zero, written with the
    // given separator.
    EXPECT_EQ(formatSpeakerAverage(0, scoringRounds(team, 1, 4), ","), "0,00");
}

TEST(SpeakerAverage, CutsTheDecimalsExactly) {
    // 227 / 3 = 75.666.., and the decimals are cut to 75.66.
    EXPECT_EQ(formatSpeakerAverage(227, 3, "."), "75.66"); // not rounded up to 75.67
    EXPECT_EQ(formatSpeakerAverage(6, 5, "."), "1.20");    // 1.2 is not representable in binary
    EXPECT_EQ(formatSpeakerAverage(379, 5, "."), "75.80");
    EXPECT_EQ(formatSpeakerAverage(150, 2, "."), "75.00");
}

} // namespace
} // namespace palavrine
