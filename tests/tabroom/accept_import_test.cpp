/*
 * Tests accepting an imported set of teams or adjudicators. Accepting asks once before writing,
 * writes the round file named after the current branch, and keeps the tournament on that branch. A
 * Cancel answer leaves the file on disk byte for byte as it was.
 */
#include "tabroom/accept_import.h"

#include "model/tournament.h"
#include "registration/data_import.h"
#include "support/open_round.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenRound;

TEST(DataImportTest, AcceptWritesTheCurrentBranchAndKeepsTheTournamentOnIt) {
    OpenRound round("b2");
    Tournament imported;
    ASSERT_TRUE(importTeamText(round.tournament, imported, "Alpha\tA\tB\nBeta\n", round.prompter));
    // The single true answers the only question asked, the one about writing the teams.
    round.prompter.answers = {true};
    ASSERT_TRUE(acceptImport(round.tournament, imported, round.prompter));

    EXPECT_EQ(round.prompter.texts(), std::vector<std::string>{"Write updated teams to disk?"});
    EXPECT_EQ(round.tournament.branch.view(), "b2");
    EXPECT_EQ(round.tournament.teamCount(), 2);
    EXPECT_NE(round.folder.read("Data/teams1-b2.xml").find("<round name=\"b2\" parent=\"main\""),
              std::string::npos);
    // OpenRound names round 1's files "1-" plus the branch, so the parent branch's file must stay
    // absent.
    EXPECT_FALSE(round.folder.exists("Data/teams1-main.xml"));
    EXPECT_EQ(imported.teamCount(), 0);
}

TEST(DataImportTest, CancelledQuestionWritesNothing) {
    OpenRound round;
    const std::string before = round.folder.read("Data/adjudicators1-main.xml");
    Tournament imported;
    ASSERT_TRUE(importAdjudicatorText(round.tournament, imported, "Ada\n", round.prompter));
    round.prompter.answers = {false};
    EXPECT_TRUE(acceptImport(round.tournament, imported, round.prompter));
    EXPECT_EQ(round.folder.read("Data/adjudicators1-main.xml"), before);
    EXPECT_EQ(round.tournament.adjudicatorCount(), 0);
}

} // namespace
} // namespace palavrine
