#include "tabroom/hand_corrections.h"

#include "fixture_tournament.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenFixture;

// Round 4 of the fixture: Room A holds Heron, Albatross, Crane, Fulmar judged by Quinn Adler and Rosa
// Brennan; Room B Grebe, Dunlin, Egret, Bittern (Southgate, Rosa Brennan's institution).
TEST(HandCorrections, RefusalsSayWhyAndChangeNothing) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    tournament.wudcRules = false;
    tournament.repeatless = 1;
    int index = -1;
    // Last round Heron was Closing Government and Dunlin Opening Government, Heron's place now.
    tournament.findTeamByName("Heron", index)->appendPosition(2);
    tournament.findTeamByName("Dunlin", index)->appendPosition(0);

    CommandOutcome outcome = exchangeTeamsNamed(tournament, "Heron", "Dunlin");
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, "'Dunlin' debated as Opening Government within the last 1 rounds");
    EXPECT_EQ(tournament.debates[0].teams[0]->name.str(), "Heron");

    outcome = moveAdjudicatorNamed(tournament, "Rosa Brennan", "Room B", true);
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.collision);
    EXPECT_EQ(outcome.reason, "'Rosa Brennan' is in conflict with a team in 'Room B'");
    outcome = moveAdjudicatorNamed(tournament, "Rosa Brennan", "Room B", false);
    EXPECT_TRUE(outcome);

    outcome = exchangeVenuesNamed(tournament, "Room A", "Room C");
    EXPECT_EQ(outcome.reason, "no venue is named 'Room C'");
    EXPECT_FALSE(outcome.collision);
}

} // namespace
} // namespace palavrine
