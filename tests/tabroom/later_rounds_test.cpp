/*
 * Tests deleteLaterRounds, which asks an alert question and, on yes, removes the output folders
 * and data files of rounds after the current one on its branch. A flag also removes the current
 * round's debates. The fixture moves back to round 3 and plants files for later rounds and for
 * another branch, so each test can check what goes and what stays. The last two tests check where
 * the searches for folders and data files stop.
 */
#include "tabroom/later_rounds.h"

#include "fixture_tournament.h"
#include "tabroom/rounds.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenFixture;

// The fixture moved back to round 3 of "main" (drawn), with rounds 4 and 5 after it, output folders
// for rounds 3 to 5 and a branch "b2" whose round 4 must survive.
struct LaterRoundsFixture : OpenFixture {
    // The contents are placeholders; only their existence is checked.
    LaterRoundsFixture() {
        for (const char* kind :
             {"teams5-main.xml", "adjudicators5-main.xml", "venues5-main.dat", "debates5-main.dat",
              "debates5-main.xml", "debates4-main.xml", "debates3-main.xml", "teams4-b2.xml"})
            folder.write(std::string("Data/") + kind, "x");
        for (const char* round : {"Round 3 - main", "Round 4 - main", "Round 5 - main", "Round 4 - b2"})
            folder.write(std::string(round) + "/Team Tab.html", "<html>");
        // Round index 2 is round 3, which is no longer the latest round until the later rounds are
        // deleted.
        EXPECT_TRUE(chooseRound(tournament, 2, "main", prompter));
        EXPECT_FALSE(tournament.isLatestRound);
        // A single yes answers the alert.
        prompter.answers = {true};
    }
};

// Round 3's own output folder goes along with the later ones, while its data files and everything
// on "b2" stay; the round stays drawn and becomes the latest.
TEST(DeleteLaterRounds, RemovesFoldersAndDataFilesAndKeepsTheCurrentDebates) {
    LaterRoundsFixture open;
    EXPECT_TRUE(deleteLaterRounds(open.tournament, false, open.prompter));

    EXPECT_EQ(open.prompter.texts(), (std::vector<std::string>{kDeleteLaterRoundsQuestion}));
    EXPECT_EQ(open.prompter.messages[0].title, "Palavrine Alert");
    for (const char* gone : {"Round 3 - main", "Round 4 - main", "Round 5 - main", "Data/teams4-main.xml",
                             "Data/adjudicators4-main.xml", "Data/venues4-main.dat", "Data/debates4-main.dat",
                             "Data/debates4-main.xml", "Data/teams5-main.xml", "Data/debates5-main.xml"})
        EXPECT_FALSE(open.folder.exists(gone)) << gone;
    for (const char* kept : {"Data/teams3-main.xml", "Data/debates3-main.dat", "Data/debates3-main.xml",
                             "Data/teams4-b2.xml", "Round 4 - b2/Team Tab.html"})
        EXPECT_TRUE(open.folder.exists(kept)) << kept;
    EXPECT_TRUE(open.tournament.isDrawn());
    EXPECT_TRUE(open.tournament.isLatestRound);
}

// With true, round 3's debates files are removed too but its teams file is kept, so the round goes
// back to being prepared.
TEST(DeleteLaterRounds, IncludingTheCurrentDebatesPreparesTheRoundAgain) {
    LaterRoundsFixture open;
    EXPECT_TRUE(deleteLaterRounds(open.tournament, true, open.prompter));
    EXPECT_FALSE(open.folder.exists("Data/debates3-main.dat"));
    EXPECT_FALSE(open.folder.exists("Data/debates3-main.xml"));
    EXPECT_TRUE(open.folder.exists("Data/teams3-main.xml"));
    EXPECT_FALSE(open.tournament.isDrawn());
}

// Answering no returns false and leaves every file and the round's state as they were.
TEST(DeleteLaterRounds, CancelLeavesEverything) {
    LaterRoundsFixture open;
    open.prompter.answers = {false};
    EXPECT_FALSE(deleteLaterRounds(open.tournament, true, open.prompter));
    EXPECT_TRUE(open.folder.exists("Round 5 - main"));
    EXPECT_TRUE(open.folder.exists("Data/teams5-main.xml"));
    EXPECT_TRUE(open.folder.exists("Data/debates3-main.dat"));
    EXPECT_TRUE(open.tournament.isDrawn());
    EXPECT_FALSE(open.tournament.isLatestRound);
}

// From round 1, round 2's folder is removed but round 4's is kept, so the folder search does not
// get past round 3. The data files are searched on their own and go from round 2 to round 4.
TEST(DeleteLaterRounds, LooksPastAMissingFirstRoundFolderOnly) {
    OpenFixture open;
    ASSERT_TRUE(chooseRound(open.tournament, 0, "main", open.prompter));
    open.folder.write("Round 2 - main/a.html", "");
    open.folder.write("Round 4 - main/a.html", "");
    open.prompter.answers = {true};
    EXPECT_TRUE(deleteLaterRounds(open.tournament, false, open.prompter));
    EXPECT_FALSE(open.folder.exists("Round 2 - main"));
    EXPECT_TRUE(open.folder.exists("Round 4 - main"));
    // Data files from round 2 on are gone; round 1 is the current one.
    EXPECT_FALSE(open.folder.exists("Data/teams2-main.xml"));
    EXPECT_FALSE(open.folder.exists("Data/teams4-main.xml"));
    EXPECT_TRUE(open.folder.exists("Data/teams1-main.xml"));
    EXPECT_TRUE(open.folder.exists("Data/debates1-main.dat"));
}

// From round 2, round 4's teams file is removed first. Round 3's teams file and round 4's
// adjudicators file are deleted, but round 5's adjudicators file survives, so a missing teams file
// ends the data search. Round 2's teams file belongs to the current round and stays.
TEST(DeleteLaterRounds, StopsAtTheFirstRoundWithoutATeamsFile) {
    OpenFixture open;
    ASSERT_TRUE(chooseRound(open.tournament, 1, "main", open.prompter));
    std::remove(open.folder.file("Data/teams4-main.xml").c_str());
    open.folder.write("Data/adjudicators5-main.xml", "x");
    open.prompter.answers = {true};
    EXPECT_TRUE(deleteLaterRounds(open.tournament, false, open.prompter));
    EXPECT_FALSE(open.folder.exists("Data/teams3-main.xml"));
    EXPECT_FALSE(open.folder.exists("Data/adjudicators4-main.xml")); // deleted before the teams file failed
    EXPECT_TRUE(open.folder.exists("Data/adjudicators5-main.xml"));
    EXPECT_TRUE(open.folder.exists("Data/teams2-main.xml"));
}

} // namespace
} // namespace palavrine
