/*
 * Exercises the settings commands branch, select-round, break and venues on the "three-rounds"
 * fixture. Each test first has a command refuse, then checks the settings file is byte-for-byte
 * the snapshot taken when the fixture was copied. Then a valid call follows, checked through its
 * printed position or list, the stored settings lines and the files it writes. The branch test
 * also shows that a later command continues from the position a branch command stored.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// The fixture: three rounds completed on "main", round 4 drawn, break after 5 rounds of 4 teams.
struct Fixture {
    TempFolder folder;
    std::string path;
    // Snapshot of the settings right after copying, which refusals must leave untouched.
    std::string settings;
    Fixture() {
        folder.copyFixture("three-rounds");
        path = folder.file("three-rounds.trm");
        settings = folder.read("three-rounds.trm");
    }
    std::string settingsNow() const { return folder.read("three-rounds.trm"); }
};

TEST(CliSettingsTest, BranchBecomesThePositionAndRefusesWithoutWriting) {
    Fixture fixture;
    // A branch named like one that already exists for round 4 is refused with status 1.
    const CommandRun taken = runCommand({"branch", fixture.path, "main"});
    EXPECT_EQ(taken.status, 1);
    EXPECT_TRUE(contains(taken.err, "Palavrine Alert: The branch 'main' already exists for this round."))
        << taken.err;
    // A name containing a slash is refused, and no file for it appears under Data.
    EXPECT_EQ(runCommand({"branch", fixture.path, "a/b"}).status, 1);
    EXPECT_FALSE(fixture.folder.exists("Data/teams4-a"));
    EXPECT_EQ(fixture.settingsNow(), fixture.settings);

    const CommandRun made = runCommand({"branch", fixture.path, "b2"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Current position: preparing round #4 (b2 branch)\n");
    // The new branch gets round 4's venues file but no debates file, so round 4 is not drawn on
    // it.
    EXPECT_TRUE(fixture.folder.exists("Data/venues4-b2.dat"));
    EXPECT_FALSE(fixture.folder.exists("Data/debates4-b2.dat"));
    // The next command continues on the new branch.
    EXPECT_TRUE(contains(runCommand({"status", fixture.path}).out, "preparing round #4 (b2 branch)"));
}

TEST(CliSettingsTest, SelectRoundOffersOnlyRoundsAndBranchesWithFiles) {
    Fixture fixture;
    // The fixture has three completed rounds, so asking for 4 names the available range.
    EXPECT_EQ(runCommand({"select-round", fixture.path, "4", "main"}).err,
              "palavrine-cli select-round: there are round files for 0 to 3 completed rounds\n");
    EXPECT_EQ(
        runCommand({"select-round", fixture.path, "2", "b9"}).err,
        "palavrine-cli select-round: after 2 completed rounds there is no branch 'b9' (there are: main)\n");
    // A round count that is not a number is a usage error, status 2.
    EXPECT_EQ(runCommand({"select-round", fixture.path, "two", "main"}).status, 2);
    EXPECT_EQ(fixture.settingsNow(), fixture.settings);

    const CommandRun chosen = runCommand({"select-round", fixture.path, "1", "main"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    // Going back to one completed round puts the position at round 2, which the fixture has drawn.
    EXPECT_EQ(chosen.out, "Current position: round #2 has been drawn (main branch)\n");
    EXPECT_TRUE(contains(fixture.settingsNow(), "roundsdone = 1\r\n"));
    // Selecting a round also writes the registration pages.
    EXPECT_TRUE(fixture.folder.exists("Registration/Teams overview.html"));
}

TEST(CliSettingsTest, BreakStoresBothParametersWithinTheControlsRange) {
    Fixture fixture;
    // The break cannot be placed before the three rounds already completed.
    EXPECT_EQ(runCommand({"break", fixture.path, "--rounds", "2"}).err,
              "palavrine-cli break: the break cannot come before the 3 rounds already completed\n");
    // 12 is not among the allowed break sizes, so nothing is stored.
    EXPECT_EQ(runCommand({"break", fixture.path, "--rounds", "6", "--size", "12"}).err,
              "palavrine-cli break: the break size is one of 4, 8, 16, 32 and 64 teams\n");
    EXPECT_EQ(fixture.settingsNow(), fixture.settings);

    const CommandRun stored = runCommand({"break", fixture.path, "--rounds", "6", "--size", "8"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out.substr(0, stored.out.find('\n')),
              "Knockout rounds: 8 teams after 6 completed qualification rounds");
    // Both break parameters are stored on one line, rounds first, then size.
    EXPECT_TRUE(contains(fixture.settingsNow(), "breakpar = 6 8\r\n"));
    // More teams than the tournament has: no estimate.
    EXPECT_TRUE(contains(runCommand({"break", fixture.path, "--size", "16"}).out,
                         "Breakpoint estimate: n/a\nRelevant debates: n/a\n"));
}

TEST(CliSettingsTest, VenuesFollowTheSettingsDialogsRules) {
    Fixture fixture;
    // Venues are listed from 1, and "[SN]" marks Room B as special.
    EXPECT_EQ(runCommand({"venues", fixture.path}).out, "1. Room A\n2. [SN] Room B\n");
    // Removal is refused because the fixture's rounds have been drawn.
    EXPECT_EQ(runCommand({"venues", fixture.path, "--remove", "1"}).err,
              "palavrine-cli venues: a venue can be removed only before the first round is drawn\n");
    EXPECT_EQ(runCommand({"venues", fixture.path, "--rename", "3", "Hall"}).err,
              "palavrine-cli venues: there is no venue 3; the list has 2\n");
    EXPECT_EQ(runCommand({"venues", fixture.path, "--rename", "1", "  "}).err,
              "palavrine-cli venues: Please enter a name for the venue.\n");
    // --special with no venue being added is a usage error, status 2.
    EXPECT_EQ(runCommand({"venues", fixture.path, "--special"}).status, 2);
    EXPECT_EQ(fixture.settingsNow(), fixture.settings);

    const CommandRun changed =
        runCommand({"venues", fixture.path, "--rename", "1", "Aula", "--add", "Lift Hall", "--special"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_EQ(changed.out, "1. Aula\n2. [SN] Room B\n3. [SN] Lift Hall\n");
    EXPECT_TRUE(contains(fixture.settingsNow(), "venue = Aula\r\n"));
    // The current round's venues file gains the added venue with its special mark.
    EXPECT_TRUE(contains(fixture.folder.read("Data/venues4-main.dat"), "2 [SN] Lift Hall"));
    // The round is drawn: its ballots name the renamed venue.
    EXPECT_TRUE(contains(fixture.folder.read("Round 4 - main/Ballot sheets 4.rtf"), "Venue: Aula"));
}

} // namespace
} // namespace palavrine::cli
