/*
 * Tests how break rounds and break size are changed. A new value is stored, the breakpoint
 * estimate is recomputed and the settings file is rewritten; an unchanged value leaves the file
 * alone, and a failed write returns false but keeps the value. settleBreakParametersAfterOpen
 * raises break rounds that fall below the completed rounds. The helper seeds the settings file
 * with a marker, so reading the marker back shows that nothing was written.
 */
#include "tabroom/break_parameters.h"

#include "model/tournament.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::TempFolder;

// Written as the whole settings file, so any rewrite replaces it and reading it back unchanged
// proves no write happened.
constexpr const char* kMarker = "untouched";

// An open tournament of eight teams whose settings file holds only a marker, so a rewrite shows.
void openWithEightTeams(Tournament& tournament, const TempFolder& folder) {
    tournament.fileName = folder.file("cup.trm");
    tournament.name = "Cup";
    tournament.branch.assignBytes("main");
    tournament.teamSize = 2;
    for (int i = 0; i < 8; ++i)
        tournament.addTeam("Team " + std::to_string(i), "A", "B")->rankPoints = 8 - i;
    tournament.roundsDone = 3;
    tournament.breakRounds = 5;
    tournament.breakSize = 4;
    // -1 means no estimate; the tests look for a change from it to see that one was made.
    tournament.breakpointEstimate = -1;
    folder.write("cup.trm", kMarker);
}

TEST(BreakParameters, NewValueIsStoredEstimatedAndSaved) {
    TempFolder folder;
    Tournament tournament;
    openWithEightTeams(tournament, folder);

    EXPECT_TRUE(changeBreakRounds(tournament, 6));
    EXPECT_EQ(tournament.breakRounds, 6);
    EXPECT_NE(tournament.breakpointEstimate, -1);
    // The rewritten file holds break rounds then break size on the breakpar line, each line ended
    // by CRLF.
    EXPECT_EQ(folder.read("cup.trm"), "name = Cup\r\nroundsdone = 3\r\nbranch = main\r\nbreakpar = 6 4\r\n"
                                      "optimizePullups\r\n");

    EXPECT_TRUE(changeBreakSize(tournament, 8));
    EXPECT_EQ(tournament.breakSize, 8);
    EXPECT_NE(folder.read("cup.trm").find("breakpar = 6 8\r\n"), std::string::npos);
}

TEST(BreakParameters, SameValueNeverRewritesTheFile) {
    TempFolder folder;
    Tournament tournament;
    openWithEightTeams(tournament, folder);

    // Without an estimate the same value brings it back, but the file has nothing new to say.
    EXPECT_TRUE(changeBreakRounds(tournament, 5));
    EXPECT_NE(tournament.breakpointEstimate, -1);
    EXPECT_EQ(folder.read("cup.trm"), kMarker);

    // The estimate already exists at this point, so an unchanged size must leave even this figure
    // as it stands.
    tournament.relevantDebates = 77;
    EXPECT_TRUE(changeBreakSize(tournament, 4));
    EXPECT_EQ(tournament.relevantDebates, 77);
    EXPECT_EQ(folder.read("cup.trm"), kMarker);
}

TEST(BreakParameters, FailedWriteIsReportedAndTheValueKept) {
    TempFolder folder;
    Tournament tournament;
    openWithEightTeams(tournament, folder);
    // The folder does not exist, so the save fails after the value has been set.
    tournament.fileName = folder.file("gone/cup.trm");

    EXPECT_FALSE(changeBreakSize(tournament, 16));
    EXPECT_EQ(tournament.breakSize, 16);
    // 16 teams cannot break from 8.
    EXPECT_EQ(tournament.breakpointEstimate, -1);
}

TEST(BreakParameters, AfterOpenBreakRoundsAreRaisedToTheCompletedRounds) {
    TempFolder folder;
    Tournament tournament;
    openWithEightTeams(tournament, folder);
    // Below the three completed rounds, so opening must raise it to 3 and save the file.
    tournament.breakRounds = 2;

    EXPECT_TRUE(settleBreakParametersAfterOpen(tournament));
    EXPECT_EQ(tournament.breakRounds, 3);
    EXPECT_NE(tournament.breakpointEstimate, -1);
    EXPECT_NE(folder.read("cup.trm").find("breakpar = 3 4\r\n"), std::string::npos);
}

TEST(BreakParameters, AfterOpenKnockoutOrEnoughBreakRoundsOnlyEstimate) {
    for (const bool knockout : {true, false}) {
        SCOPED_TRACE(knockout ? "knockout round" : "break rounds not below completed rounds");
        TempFolder folder;
        Tournament tournament;
        openWithEightTeams(tournament, folder);
        tournament.knockout = knockout;
        // In the knockout case 1 is below the completed rounds, yet it is kept.
        tournament.breakRounds = knockout ? 1 : 3;

        EXPECT_TRUE(settleBreakParametersAfterOpen(tournament));
        EXPECT_EQ(tournament.breakRounds, knockout ? 1 : 3);
        EXPECT_NE(tournament.breakpointEstimate, -1);
        EXPECT_EQ(folder.read("cup.trm"), kMarker);
    }
}

TEST(BreakParameters, NoTournamentOpenMeansNoFileToWrite) {
    Tournament tournament;
    // With no file name the change succeeds without any file being written.
    EXPECT_TRUE(changeBreakRounds(tournament, 4));
    EXPECT_EQ(tournament.breakRounds, 4);
}

} // namespace
} // namespace palavrine
