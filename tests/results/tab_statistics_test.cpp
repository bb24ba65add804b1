/*
 * Checks three tab statistics helpers. Position statistics are produced only while every position
 * of both the overall and the round count tables has been ranked. Speaker point averages go to the
 * nearest tenth with the median taken as the upper middle value. Required positions are the ones a
 * team has not yet held up to a round.
 */
#include "results/tab_statistics.h"

#include "model/records.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(PositionStatistics, NoneWhenAPositionOfEitherTableWasNeverRanked) {
    TabData data;
    // Row p tallies position p, and each row here has one nonzero entry, so every position of both
    // tables counts as ranked and the call succeeds.
    data.allCounts = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    data.roundCounts = data.allCounts;
    PositionStatistics statistics;
    EXPECT_TRUE(positionStatistics(data, statistics));
    // Emptying only row 3 of the round table is enough to fail, even though the overall table
    // still covers that position.
    data.roundCounts[3] = {0, 0, 0, 0};
    EXPECT_FALSE(positionStatistics(data, statistics));
    data.roundCounts = data.allCounts = {};
    EXPECT_FALSE(positionStatistics(data, statistics));
}

TEST(SpeakerPointFigures, AverageToTheNearestTenthAndTheUpperMiddleValue) {
    // 75 + 74 + 75 = 224, and 224 / 3 = 74.666..; sorted as 74 75 75 the middle value is 75.
    const SpeakerPointFigures odd = speakerPointFigures({75, 74, 75});
    EXPECT_DOUBLE_EQ(odd.average, 74.7); // 74.666.. rounds up
    EXPECT_EQ(odd.median, 75);
    const SpeakerPointFigures even = speakerPointFigures({80, 70, 76, 72});
    EXPECT_DOUBLE_EQ(even.average, 74.5);
    EXPECT_EQ(even.median, 76);                                            // of 70 72 76 80, the upper middle
    EXPECT_DOUBLE_EQ(speakerPointFigures({70, 70, 70, 71}).average, 70.3); // 70.25 rounds half up
}

TEST(RequiredPositions, ThoseNotHeldUpToTheRound) {
    TeamTabEntry team;
    // Positions come back one-based: up to round 3 the team held 0 and 2, because round 2 had no
    // debate, so 1 and 3 remain and are reported as 2 and 4.
    team.roundPositions = {0, kNoDebatePosition, 2, 1, 3};
    EXPECT_EQ(requiredPositions(team, 1), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(requiredPositions(team, 3), (std::vector<int>{2, 4}));
    EXPECT_EQ(requiredPositions(team, 5), (std::vector<int>{}));
}

} // namespace
} // namespace palavrine
