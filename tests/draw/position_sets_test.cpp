#include "draw/position_sets.h"

#include "draw_builders.h"
#include "model/records.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace palavrine {
namespace {

using test::setHistory;

PositionMask maskOf(std::initializer_list<int> positions) {
    PositionMask mask = 0;
    for (int p : positions)
        mask = static_cast<PositionMask>(mask | (1u << p));
    return mask;
}

using Levels = std::array<PositionMask, kStrictnessLevels>;

Team teamWithHistory(const std::vector<int>& oldestFirst) {
    Team team;
    setHistory(team, oldestFirst);
    return team;
}

TEST(AllowedSets, RecencyRuleAvoidsTheLastOneTwoOrFourPositions) {
    const Team team = teamWithHistory({0, 1, 2});
    EXPECT_EQ(allowedSets(team, false), (Levels{maskOf({0, 1, 3}), maskOf({0, 3}), maskOf({3})}));

    // Once all four are held, only the most recent is avoided, at every level.
    const Team seenAll = teamWithHistory({0, 1, 2, 3, 1});
    const PositionMask notLast = maskOf({0, 2, 3});
    EXPECT_EQ(allowedSets(seenAll, false), (Levels{notLast, notLast, notLast}));
    EXPECT_EQ(positionsNotSeen(seenAll), 0);
    EXPECT_EQ(positionsNotSeen(team), 1);

    const Team fresh = teamWithHistory({});
    EXPECT_EQ(allowedSets(fresh, false), (Levels{kAllPositions, kAllPositions, kAllPositions}));
    EXPECT_EQ(positionsNotSeen(fresh), 4);
}

TEST(AllowedSets, ARoundWithoutDebateIsSkippedByRecencyAndExceptsNothingByCount) {
    const Team team = teamWithHistory({0, 1, 2, kNoDebatePosition});
    EXPECT_EQ(recencyAllowedSet(team, 0), maskOf({0, 1, 3}));
    // Counts 1, 1, 1, 0: level 2 allows the least held, and position 2 is not excepted.
    EXPECT_EQ(countAllowedSet(team, 2), maskOf({3}));
    EXPECT_EQ(countAllowedSet(team, 0), kAllPositions);
}

TEST(AllowedSets, CountRuleBoundsTheRepeatsAndExceptsTheLastPosition) {
    // Counts 2, 2, 1, 2 with position 0 held last.
    const Team team = teamWithHistory({1, 2, 3, 1, 3, 0, 0});
    EXPECT_EQ(countAllowedSet(team, 2), maskOf({2}));
    EXPECT_EQ(countAllowedSet(team, 1), maskOf({1, 2, 3}));
    EXPECT_EQ(countAllowedSet(team, 0), maskOf({1, 2, 3}));
}

TEST(AllowedSets, AnEmptyCountSetTakesTheNextLooserOne) {
    // Counts 1, 3, 3, 3 with 0 last: the least held is the one excepted at levels 1 and 2.
    const Team team = teamWithHistory({1, 2, 3, 1, 2, 3, 1, 2, 3, 0});
    EXPECT_EQ(countAllowedSet(team, 2), 0);
    EXPECT_EQ(countAllowedSet(team, 1), 0);
    const PositionMask others = maskOf({1, 2, 3});
    EXPECT_EQ(allowedSets(team, true), (Levels{others, others, others}));

    // Counts 1, 4, 4, 4 with 0 last: empty at level 0 too; then the last position is allowed after all.
    const Team worse = teamWithHistory({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0});
    EXPECT_EQ(allowedSets(worse, true), (Levels{maskOf({0}), maskOf({0}), maskOf({0})}));
}

TEST(AllowedSets, ADamagedRingWithoutAnEmptySlotIsReadOnce) {
    Team team;
    team.positionHistory.fill(2);
    team.historyHead = 40; // out of range as well
    EXPECT_EQ(recencyAllowedSet(team, 2), maskOf({0, 1, 3}));
    EXPECT_EQ(positionsNotSeen(team), 3);
}

TEST(PositionSets, SubsetsAreRankedLexicographicallyWithinTheirSize) {
    const std::vector<std::pair<PositionMask, PositionSets::SetIndex>> expected = {
        {maskOf({3}), {3, 0}},       {maskOf({0, 1}), {0, 1}}, {maskOf({0, 3}), {2, 1}},
        {maskOf({1, 2}), {3, 1}},    {maskOf({2, 3}), {5, 1}}, {maskOf({0, 1, 3}), {1, 2}},
        {maskOf({1, 2, 3}), {3, 2}}, {kAllPositions, {0, 3}},
    };
    for (const auto& [mask, index] : expected) {
        SCOPED_TRACE(int(mask));
        EXPECT_EQ(PositionSets::indexOf(mask).rank, index.rank);
        EXPECT_EQ(PositionSets::indexOf(mask).sizeLevel, index.sizeLevel);
    }
    for (int mask = 1; mask < 16; ++mask)
        EXPECT_EQ(PositionSets::maskOf(PositionSets::indexOf(static_cast<PositionMask>(mask))), mask);
}

TEST(PositionSets, CountsFollowAddsAndRemovesOverEverySuperset) {
    PositionSets sets;
    sets.prepare(9);
    sets.addTeam(3, maskOf({0, 1}));
    sets.addTeam(7, maskOf({0}));
    EXPECT_EQ(sets.count(maskOf({0})), 1);
    EXPECT_EQ(sets.count(maskOf({0, 1})), 2);
    EXPECT_EQ(sets.count(maskOf({0, 2})), 1);
    EXPECT_EQ(sets.count(kAllPositions), 2);
    sets.removeTeam(3);
    sets.removeTeam(3); // a second removal changes nothing
    EXPECT_EQ(sets.count(maskOf({0, 1})), 1);
    EXPECT_EQ(sets.teamCount(), 1);
    EXPECT_EQ(sets.sets().size(), 2u); // the set of a removed team stays listed
}

TEST(PositionSets, StampWrapKeepsTheCounts) {
    PositionSets sets;
    sets.prepare(3);
    sets.setStampCounter(PositionSets::kStampLimit - 2);
    sets.addTeam(0, maskOf({1}));
    sets.addTeam(1, maskOf({1, 2}));
    sets.addTeam(2, maskOf({2}));
    EXPECT_LT(sets.stampCounter(), 10);
    sets.removeTeam(1);
    EXPECT_EQ(sets.count(maskOf({1})), 1);
    EXPECT_EQ(sets.count(maskOf({1, 2})), 2);
    EXPECT_EQ(sets.count(maskOf({1, 2, 3})), 2);
    EXPECT_EQ(sets.count(kAllPositions), 2);
}

TEST(PositionSets, CapacityCountsTheRestOfAPartlyFilledDebate) {
    PositionSets sets;
    sets.prepare(9);
    for (int key = 0; key < 6; ++key)
        sets.addTeam(key, kAllPositions);
    // Six teams left: one whole debate and positions 2 and 3 of the one being filled.
    EXPECT_EQ(sets.nextPosition(), 2);
    EXPECT_EQ(sets.capacity(maskOf({0, 1})), 2);
    EXPECT_EQ(sets.capacity(maskOf({0, 3})), 3);
    sets.setRounding(true);
    EXPECT_EQ(sets.capacity(maskOf({0, 1})), 4);
    EXPECT_EQ(sets.capacity(maskOf({2, 3})), 6);
}

TEST(SetStates, OverloadedSetIsMarkedWithANegativeState) {
    SetStatesInterface states;
    states.prepare(3);
    for (int key = 0; key < 4; ++key)
        states.addTeam(key, maskOf({0, 1}));
    EXPECT_EQ(states.slack(maskOf({0, 1})), -2);
    states.computeStates(false);
    EXPECT_LT(states.stateOfTeam(0), 0);
    EXPECT_TRUE(states.hasMarkedSets());
    // Filling position 0 the set may serve; a set without it is blocked, and overloaded above the mark.
    states.computeStates(true);
    EXPECT_LT(states.stateOfTeam(0), 1);
}

TEST(SetStates, FillingBlocksTeamsThatMayNotTakeThePosition) {
    SetStatesInterface states;
    states.prepare(3);
    states.addTeam(0, maskOf({1, 2, 3}));
    states.addTeam(1, kAllPositions);
    states.addTeam(2, maskOf({0, 2}));
    states.addTeam(3, maskOf({0, 1, 3}));
    states.computeStates(true);
    EXPECT_EQ(states.stateOfTeam(0), SetStatesInterface::kBlocked);
    EXPECT_LT(states.stateOfTeam(2), SetStatesInterface::kBlocked);

    // Two teams that may only sit on 2 in one debate: the set overloads and is marked above the mark.
    SetStatesInterface overloaded;
    overloaded.prepare(3);
    overloaded.addTeam(0, maskOf({2}));
    overloaded.addTeam(1, maskOf({2}));
    overloaded.addTeam(2, kAllPositions);
    overloaded.addTeam(3, kAllPositions);
    overloaded.computeStates(true);
    EXPECT_EQ(overloaded.stateOfTeam(0), SetStatesInterface::kBlocked + 1);
}

TEST(SetStates, ATightSetIsServedBeforeLooserOnes) {
    // Position 3 is the only seat of one team, so the team allowed {0, 3} must take 0 now.
    SetStatesInterface states;
    states.prepare(3);
    states.addTeam(0, maskOf({3}));
    states.addTeam(1, maskOf({0, 3}));
    states.addTeam(2, maskOf({0, 1, 2}));
    states.addTeam(3, maskOf({1, 2}));
    states.computeStates(true);
    EXPECT_LT(states.stateOfTeam(1), 1);
    EXPECT_TRUE(states.hasMarkedSets());
    EXPECT_EQ(states.stateOfTeam(0), SetStatesInterface::kBlocked);
}

} // namespace
} // namespace palavrine
