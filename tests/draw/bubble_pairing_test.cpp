#include "draw/bubble_pairing.h"

#include "model/tournament.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace palavrine {
namespace {

// A drawn round: team "t<n>" sits at place n (debate n / 4, position n % 4) with the given rank points.
void drawRound(Tournament& tournament, const std::vector<double>& rankPoints) {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = 4;
    for (std::size_t place = 0; place < rankPoints.size(); ++place) {
        Team* team = tournament.addTeam("t" + std::to_string(place), "", "");
        team->rankPoints = rankPoints[place];
    }
    ASSERT_TRUE(tournament.createDebates(static_cast<int>(rankPoints.size() / 4)));
    for (int place = 0; place < tournament.teamCount(); ++place) {
        tournament.debates[static_cast<std::size_t>(place / 4)].teams[static_cast<std::size_t>(place % 4)] =
            &tournament.team(place);
        tournament.team(place).currentPosition = place % 4;
    }
}

// Places of the teams now in `debate`, by position.
std::vector<int> debatePlaces(const Tournament& tournament, int debate) {
    std::vector<int> places;
    for (const Team* team : tournament.debates[static_cast<std::size_t>(debate)].teams)
        places.push_back(std::stoi(team->name.str().substr(1)));
    return places;
}

std::vector<double> field(std::initializer_list<std::pair<int, double>> debatesOnPoints) {
    std::vector<double> points;
    for (const auto& [debates, rankPoints] : debatesOnPoints)
        points.insert(points.end(), static_cast<std::size_t>(debates * 4), rankPoints);
    return points;
}

TEST(BubblePairing, TwoTopDebatesExchangeAlternateTeams) {
    // Nobody below 6 points can reach a break of 4: the two debates of the 6-point teams are re-dealt
    // once and the second pass finds the same threshold.
    Tournament tournament;
    drawRound(tournament, field({{2, 6}, {1, 0}}));
    ASSERT_TRUE(bubblePair(tournament, 4));
    EXPECT_EQ(debatePlaces(tournament, 0), (std::vector<int>{0, 5, 2, 7}));
    EXPECT_EQ(debatePlaces(tournament, 1), (std::vector<int>{4, 1, 6, 3}));
    EXPECT_EQ(debatePlaces(tournament, 2), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(tournament.breakpointEstimate, 9);
    EXPECT_EQ(tournament.relevantDebates, 2);
}

TEST(BubblePairing, ThreeTopDebatesSpreadEveryDebateOverAllThree) {
    Tournament tournament;
    drawRound(tournament, field({{3, 6}, {1, 0}}));
    ASSERT_TRUE(bubblePair(tournament, 4));
    // Debate 0: opening government of debate 0, opening opposition of debate 2, closing government of
    // debate 1, closing opposition of debate 0.
    EXPECT_EQ(debatePlaces(tournament, 0), (std::vector<int>{0, 9, 6, 3}));
    EXPECT_EQ(debatePlaces(tournament, 1), (std::vector<int>{4, 1, 10, 7}));
    EXPECT_EQ(debatePlaces(tournament, 2), (std::vector<int>{8, 5, 2, 11}));
    EXPECT_EQ(debatePlaces(tournament, 3), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(tournament.relevantDebates, 3);
}

TEST(BubblePairing, ATeamThatCanStillBreakLowersTheEstimate) {
    // Break of 8: a 3-point team that wins reaches 6, above the eighth best total of the others (4).
    // The 0-point teams cannot, so the debates down to the last 3-point team are re-dealt.
    Tournament tournament;
    drawRound(tournament, field({{1, 6}, {2, 3}, {1, 0}}));
    ASSERT_TRUE(bubblePair(tournament, 8));
    EXPECT_EQ(tournament.breakpointEstimate, 6);
    EXPECT_EQ(tournament.relevantDebates, 3);
    EXPECT_EQ(debatePlaces(tournament, 3), (std::vector<int>{12, 13, 14, 15}));
}

TEST(BubblePairing, FewerTeamsThanTheBreakAllStayInContention) {
    Tournament tournament;
    drawRound(tournament, field({{1, 6}, {1, 3}, {1, 0}}));
    ASSERT_TRUE(bubblePair(tournament, 16));
    EXPECT_EQ(tournament.breakpointEstimate, 3);
    EXPECT_EQ(tournament.relevantDebates, 3);
}

TEST(BubblePairing, EveryTeamKeepsItsPositionAndSitsOnce) {
    for (int debates = 1; debates <= 32; ++debates) {
        SCOPED_TRACE(debates);
        Tournament tournament;
        drawRound(tournament, field({{debates, 3}}));
        ASSERT_TRUE(bubblePair(tournament, 4));
        EXPECT_EQ(tournament.relevantDebates, debates);
        std::set<const Team*> seated;
        for (int debate = 0; debate < debates; ++debate)
            for (int position = 0; position < 4; ++position) {
                const Team* team = tournament.debates[static_cast<std::size_t>(debate)]
                                       .teams[static_cast<std::size_t>(position)];
                EXPECT_EQ(std::stoi(team->name.str().substr(1)) % 4, position);
                EXPECT_EQ(team->currentPosition, position);
                seated.insert(team);
            }
        EXPECT_EQ(seated.size(), static_cast<std::size_t>(debates * 4));
        if (debates == 1) {
            EXPECT_EQ(debatePlaces(tournament, 0), (std::vector<int>{0, 1, 2, 3}));
        }
    }
}

TEST(BubblePairing, RefusesARoundWithoutACompleteDraw) {
    Tournament undrawn;
    EXPECT_FALSE(bubblePair(undrawn, 16));

    Tournament gap;
    drawRound(gap, field({{2, 3}}));
    gap.debates[1].teams[2] = nullptr;
    gap.breakpointEstimate = 5;
    EXPECT_FALSE(bubblePair(gap, 16));
    EXPECT_EQ(debatePlaces(gap, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(gap.breakpointEstimate, 5);
}

TEST(BubblePairing, ThresholdAboveEveryDrawnTeamLeavesTheDrawAlone) {
    // An inactive team holds the top points and no drawn team can take the one place of the break
    // outright (a tie with the other winner is not enough): no drawn debate reaches the threshold.
    Tournament tournament;
    drawRound(tournament, field({{2, 2}}));
    Team* absent = tournament.addTeam("absent", "", "");
    absent->rankPoints = 12;
    absent->active = false;
    ASSERT_TRUE(bubblePair(tournament, 1));
    EXPECT_EQ(tournament.breakpointEstimate, 15);
    EXPECT_EQ(tournament.relevantDebates, 0);
    EXPECT_EQ(debatePlaces(tournament, 1), (std::vector<int>{4, 5, 6, 7}));
}

} // namespace
} // namespace palavrine
