/*
 * Checks CheckRankingAgreement, which compares entered ranks with team points, rewrites
 * roundRankPoints from the ranks, and with its flag set first derives the ranks from the points.
 */
#include "results/ranking.h"

#include "model/records.h"

#include <gtest/gtest.h>

#include <array>

namespace palavrine {
namespace {

Debate debateWith(std::array<int32_t, kPositions> teamPoints, std::array<int32_t, kPositions> ranks) {
    Debate debate;
    debate.teamPoints = teamPoints;
    debate.ranks = ranks;
    return debate;
}

// Teams level on points agree only when the earlier position holds the better rank.
TEST(CheckRankingAgreement, TiesAgreeOnlyWithPositionOrder) {
    // OG and CG level on points: OG must be the better placed of the two.
    Debate inOrder = debateWith({150, 140, 150, 130}, {1, 3, 2, 4});
    EXPECT_TRUE(CheckRankingAgreement(inOrder, false));
    Debate reversed = debateWith({150, 140, 150, 130}, {2, 3, 1, 4});
    EXPECT_FALSE(CheckRankingAgreement(reversed, false));
}

// Points come out as 4 minus the rank, 1 giving 3 and 4 giving 0, and the ranks stay as entered.
TEST(CheckRankingAgreement, RewritesRankPointsEvenWhenRanksDisagree) {
    Debate debate = debateWith({120, 150, 140, 130}, {1, 2, 3, 4});
    EXPECT_FALSE(CheckRankingAgreement(debate, false));
    EXPECT_EQ(debate.ranks, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(debate.roundRankPoints, (std::array<double, 4>{3, 2, 1, 0}));
}

// A rank of 0 gives 4 - 0 = 4 points.
TEST(CheckRankingAgreement, RanksNeverEnteredGiveFourPointsAndDisagree) {
    Debate debate = debateWith({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_FALSE(CheckRankingAgreement(debate, false));
    EXPECT_EQ(debate.roundRankPoints, (std::array<double, 4>{4, 4, 4, 4}));
}

// 170 at position 3 ranks 1 and 160 ranks 2; the two 140s keep position order, so position 0 ranks
// 3 and position 2 ranks 4.
TEST(CheckRankingAgreement, DerivesRanksFromTeamPointsWithStableTies) {
    Debate debate = debateWith({140, 160, 140, 170}, {0, 0, 0, 0});
    EXPECT_TRUE(CheckRankingAgreement(debate, true));
    EXPECT_EQ(debate.ranks, (std::array<int32_t, 4>{3, 2, 4, 1}));
    EXPECT_EQ(debate.roundRankPoints, (std::array<double, 4>{1, 2, 0, 3}));
}

} // namespace
} // namespace palavrine
