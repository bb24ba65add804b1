/*
 * Tests loading a round's data files into a tournament: a fresh first round written by
 * writeRoundOne, the latest-round flag, the messages when a file is missing, and the three-round
 * fixture, whose earlier team files are reread to rebuild totals. loadRound reads the current
 * round, and its quiet flag chooses between a single error and a retry question. loadRoundFiles
 * takes the number of finished rounds as the round index, 0 for round 1, plus a branch. openFolder
 * resets the tournament before it is pointed at a folder.
 */
#include "tabroom/round_loading.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

constexpr const char* kRetryQuestion =
    "There has been an error while reading one of the data files. Please look at "
    "the reported file and line and try to correct it.";

// Round 1 of "main" as New and registration leave it: eight teams, two adjudicators, two venues.
void writeRoundOne(const TempFolder& folder) {
    Tournament tournament;
    tournament.folder = folder.path();
    tournament.branch.assignBytes("main");
    tournament.parent.assignBytes("main");
    tournament.teamSize = 2;
    for (int i = 0; i < 8; ++i)
        tournament.addTeam("Team " + std::to_string(i), "A" + std::to_string(i), "B" + std::to_string(i));
    tournament.addAdjudicator()->name.assignUtf8("Judge One");
    tournament.addAdjudicator()->name.assignUtf8("Judge Two");
    tournament.setVenue(0, "Room A", false);
    tournament.setVenue(1, "Room B", false);
    // The Data folder must exist before the three round-1 files are written into it.
    std::filesystem::create_directory(folder.file("Data"));
    ASSERT_TRUE(writeTeams(tournament, folder.file(teamsPath(1, "main")), tournament.teamCount(), false));
    ASSERT_TRUE(writeAdjudicators(tournament, folder.file(adjudicatorsPath(1, "main"))));
    ASSERT_TRUE(writeVenues(tournament, folder.file(venuesPath(1, "main")), true));
}

void openFolder(Tournament& tournament, const TempFolder& folder) {
    resetTournament(tournament);
    tournament.folder = folder.path();
    tournament.name = "Cup";
}

TEST(LoadRound, ReadsAFreshRoundAndItsEstimate) {
    TempFolder folder;
    writeRoundOne(folder);
    Tournament tournament;
    openFolder(tournament, folder);
    // Break rounds and break size give the load enough to compute an estimate, so it no longer
    // reads -1.
    tournament.breakRounds = 3;
    tournament.breakSize = 4;
    ScriptedPrompter prompter;

    ASSERT_TRUE(loadRound(tournament, false, prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(tournament.teamCount(), 8);
    EXPECT_EQ(tournament.adjudicatorCount(), 2);
    EXPECT_EQ(tournament.venueCount, 2);
    EXPECT_FALSE(tournament.isDrawn());
    EXPECT_TRUE(tournament.isLatestRound);
    EXPECT_NE(tournament.breakpointEstimate, -1);
}

TEST(LoadRound, ANextRoundOfAnyBranchMeansNotTheLatest) {
    TempFolder folder;
    writeRoundOne(folder);
    // These files only need to exist; they are empty.
    folder.write("Data/teams2-other.xml", "");
    folder.write("Data/teams3-main.xml", "");
    Tournament tournament;
    openFolder(tournament, folder);
    ScriptedPrompter prompter;

    (void)loadRoundFiles(tournament, 0, "main", prompter);
    EXPECT_FALSE(tournament.isLatestRound);

    // Only the next round's file counts: with teams2-other gone, the remaining teams3-main.xml,
    // two rounds ahead, does not clear the latest flag.
    std::filesystem::remove(folder.file("Data/teams2-other.xml"));
    (void)loadRoundFiles(tournament, 0, "main", prompter);
    EXPECT_TRUE(tournament.isLatestRound);
}

TEST(LoadRound, MissingVenuesFileIsNamedAndRetriedOnRequest) {
    TempFolder folder;
    writeRoundOne(folder);
    std::filesystem::remove(folder.file("Data/venues1-main.dat"));
    Tournament tournament;
    openFolder(tournament, folder);

    ScriptedPrompter quiet;
    // In quiet mode the missing file produces one error naming it, with no retry question.
    EXPECT_FALSE(loadRound(tournament, true, quiet));
    ASSERT_EQ(quiet.messages.size(), 1u);
    EXPECT_EQ(quiet.messages[0].title, "Palavrine Error");
    EXPECT_EQ(quiet.messages[0].text, "The file Data/venues1-main.dat could not be found.");

    ScriptedPrompter asking;
    // Retry then Cancel gives four messages: the error, the question, the error again and the
    // question again.
    asking.answers = {true, false};
    EXPECT_FALSE(loadRound(tournament, false, asking));
    ASSERT_EQ(asking.messages.size(), 4u);
    EXPECT_EQ(asking.messages[1].kind, ScriptedPrompter::Message::RetryCancel);
    EXPECT_EQ(asking.messages[1].title, "Palavrine Error");
    EXPECT_EQ(asking.messages[1].text, kRetryQuestion);
    EXPECT_EQ(asking.messages[2].text, "The file Data/venues1-main.dat could not be found.");
    EXPECT_EQ(asking.messages[3].kind, ScriptedPrompter::Message::RetryCancel);
    // What the last attempt read stays.
    EXPECT_EQ(tournament.teamCount(), 8);
}

// Positions and speaker totals of every team, by ident, as the teams file of `round` holds them.
std::map<int32_t, std::pair<std::vector<int32_t>, int32_t>> teamsOfFile(const TempFolder& folder, int round) {
    // A separate tournament reads the file, so the tournament under test is left untouched;
    // teamSize must be set so members are read.
    Tournament reference;
    reference.folder = folder.path();
    reference.teamSize = 2;
    ScriptedPrompter silent;
    EXPECT_TRUE(readTeams(reference, folder.file(teamsPath(round, "main")), silent));
    std::map<int32_t, std::pair<std::vector<int32_t>, int32_t>> teams;
    for (const auto& team : reference.teams)
        teams[team->ident] = {team->positionsInOrder(), team->members[0].points};
    return teams;
}

TEST(LoadRound, RebuildsTotalsAndReadsTheDrawOfTheCurrentRound) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    openFolder(tournament, folder);
    // Three finished rounds and index 3 load round 4, which the fixture has already drawn.
    tournament.roundsDone = 3;
    ScriptedPrompter prompter;

    ASSERT_TRUE(loadRoundFiles(tournament, 3, "main", prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(tournament.branch.view(), "main");
    EXPECT_TRUE(tournament.isLatestRound);
    ASSERT_TRUE(tournament.isDrawn());
    EXPECT_EQ(tournament.debateCount(), 2);
    EXPECT_EQ(tournament.motion, "This House would ban zoos");
    // Two debates in each of three rounds hand out 3 + 2 + 1 + 0 rank points, less the 3 of the team
    // that debated with a substitute in round 2.
    double rankPoints = 0;
    for (const auto& team : tournament.teams)
        rankPoints += team->rankPoints;
    // Six debates in all at 3 + 2 + 1 + 0 = 6 points each give 36.
    EXPECT_DOUBLE_EQ(rankPoints, 36 - 3);
    // Teams are compared only with neighbours of the same activity, and within each such run rank
    // points never increase.
    for (int i = 0; i + 1 < tournament.teamCount(); ++i) {
        if (tournament.team(i).active == tournament.team(i + 1).active) {
            EXPECT_GE(tournament.team(i).rankPoints, tournament.team(i + 1).rankPoints);
        }
    }
}

TEST(LoadRound, FailedRebuildNamesTheFileAndPutsTheCurrentTeamsBack) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    // Without round 2's teams file, rebuilding the totals fails partway.
    std::filesystem::remove(folder.file("Data/teams2-main.xml"));
    Tournament tournament;
    openFolder(tournament, folder);
    ScriptedPrompter prompter;

    EXPECT_FALSE(loadRoundFiles(tournament, 3, "main", prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Error");
    EXPECT_EQ(prompter.messages[0].text, "The file Data/teams2-main.xml could not be found.");

    // Round 3's list, read last by the rebuild, must not stand in for round 4's: a save would write it.
    const auto expected = teamsOfFile(folder, 4);
    // After the failure, every team matches round 4's file by ident, positions and first member's
    // points.
    ASSERT_EQ(tournament.teamCount(), static_cast<int>(expected.size()));
    for (const auto& team : tournament.teams) {
        SCOPED_TRACE(team->name.str());
        ASSERT_EQ(expected.count(team->ident), 1u);
        EXPECT_EQ(team->positionsInOrder(), expected.at(team->ident).first);
        EXPECT_EQ(team->members[0].points, expected.at(team->ident).second);
    }
    // Branch and venue count keep the values of the round being loaded.
    EXPECT_EQ(tournament.branch.view(), "main");
    EXPECT_EQ(tournament.venueCount, 2);
}

} // namespace
} // namespace palavrine
