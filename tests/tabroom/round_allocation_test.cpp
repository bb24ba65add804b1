/*
 * Checks that drawing the fixture tournament on two selected venues seats every adjudicator in one
 * of the two new debates, located by pointer offset into the debate array, with a non-negative
 * panel position.
 */
#include "tabroom/round_creation.h"

#include "fixture_tournament.h"
#include "model/random_source.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(CreateDraw, AllocatesEveryActiveAdjudicatorToTheNewDebates) {
    test::OpenFixture open;
    Tournament& tournament = open.tournament;
    selectVenues(tournament, {true, true});
    RandomSource random;
    random.Seed(42);
    ASSERT_TRUE(createDraw(tournament, DrawRequest{}, random, open.prompter));
    ASSERT_EQ(tournament.debateCount(), 2);
    for (const auto& judge : tournament.adjudicators) {
        ASSERT_NE(judge->assignedDebate, nullptr) << judge->name.view();
        const auto debate = judge->assignedDebate - tournament.debates.data();
        EXPECT_TRUE(debate == 0 || debate == 1);
        EXPECT_GE(judge->panelPosition, 0);
    }
}

} // namespace
} // namespace palavrine
