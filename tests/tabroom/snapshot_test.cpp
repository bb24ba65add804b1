/*
 * Tests saving and restoring a snapshot of the current round around the loading of other rounds,
 * as the team history report does. saveSnapshot writes four files into the data folder.
 * restoreSnapshot reads them back, bringing back unsaved team and venue edits, the draw, the
 * latest-round flag and the breakpoint estimate, and then removes the files. A snapshot of an
 * undrawn round has no debates file, and a restore that lacks a file returns false.
 */
#include "tabroom/snapshot.h"

#include "fixture_tournament.h"
#include "tabroom/round_loading.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// The files saveSnapshot creates and a successful restore removes.
const char* const kSnapshotFiles[] = {"Data/teams4-main.$$$", "Data/adjudicators4-main.$$$",
                                      "Data/venues4-main.$$$", "Data/debates4-main.$$$"};

// What the team list holds, keyed by ident so that the order of the list does not matter.
using TeamState = std::tuple<std::string, double, int32_t, int32_t, std::vector<int32_t>, int32_t>;
// Keyed by ident so that a restore which reorders the list still compares equal; only the first
// member's points are compared.
std::map<int32_t, TeamState> teamStates(const Tournament& tournament) {
    std::map<int32_t, TeamState> states;
    for (const auto& team : tournament.teams)
        states[team->ident] = {team->name.str(), team->rankPoints,         team->speakerPoints,
                               team->pullups,    team->positionsInOrder(), team->members[0].points};
    return states;
}

// What the team history report does between saving and restoring: it loads other rounds.
void visitAnotherRound(OpenFixture& open) {
    ASSERT_TRUE(loadRoundFiles(open.tournament, 1, "main", open.prompter));
    ASSERT_TRUE(loadRoundFiles(open.tournament, 3, "main", open.prompter));
}

TEST(Snapshot, BringsBackTheRoundWithItsPendingEdits) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    // These edits live only in memory; the restore must bring them back while the round's data
    // file keeps the saved venue.
    tournament.team(0).name.assignUtf8("Renamed before saving");
    tournament.setVenue(1, "Annex", false);
    const std::map<int32_t, TeamState> before = teamStates(tournament);
    const int debates = tournament.debateCount();
    const int32_t estimate = tournament.breakpointEstimate;
    // Index 3 of the tuple is pullups; team 2 must have been pulled up, so that the comparison
    // covers pull-ups.
    ASSERT_GT(std::get<3>(before.at(2)), 0) << "the fixture has pulled-up teams";

    ASSERT_TRUE(saveSnapshot(tournament));
    for (const char* file : kSnapshotFiles)
        EXPECT_TRUE(open.folder.exists(file)) << file;
    visitAnotherRound(open);
    ASSERT_TRUE(restoreSnapshot(tournament, open.prompter));

    EXPECT_TRUE(open.prompter.messages.empty());
    EXPECT_EQ(teamStates(tournament), before);
    EXPECT_EQ(tournament.venues[1].name.str(), "Annex");
    EXPECT_FALSE(tournament.venues[1].specialNeeds);
    EXPECT_TRUE(tournament.isDrawn());
    EXPECT_EQ(tournament.debateCount(), debates);
    EXPECT_TRUE(tournament.isLatestRound);
    EXPECT_EQ(tournament.breakpointEstimate, estimate);
    for (const char* file : kSnapshotFiles)
        EXPECT_FALSE(open.folder.exists(file)) << file;
    // The round files themselves were never changed.
    EXPECT_EQ(open.folder.read("Data/venues4-main.dat"), "0 Room A\r\n1 [SN] Room B\r\n");
}

TEST(Snapshot, OfAnUndrawnRoundRemovesAStaleDraw) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    ASSERT_TRUE(saveSnapshot(tournament));
    // resetRound(false) drops the draw, so the second save must remove the debates file the first
    // save left.
    tournament.resetRound(false);
    ASSERT_TRUE(saveSnapshot(tournament));
    EXPECT_FALSE(open.folder.exists("Data/debates4-main.$$$"));

    visitAnotherRound(open);
    // The loaded round 3 had a draw; the restore must not keep it.
    ASSERT_TRUE(restoreSnapshot(tournament, open.prompter));
    EXPECT_FALSE(tournament.isDrawn());
}

TEST(Snapshot, RestoreWithoutOneFailsAndKeepsWhatWasRead) {
    OpenFixture open;
    ASSERT_TRUE(saveSnapshot(open.tournament));
    // Deleting the venues file makes the restore fail partway.
    std::remove(open.folder.file("Data/venues4-main.$$$").c_str());
    ScriptedPrompter prompter;
    EXPECT_FALSE(restoreSnapshot(open.tournament, prompter));
    EXPECT_EQ(open.tournament.teamCount(), 9);
    // The teams file has been read and removed and the debates file has not, so teams are restored
    // before venues and venues before debates.
    EXPECT_FALSE(open.folder.exists("Data/teams4-main.$$$"));
    EXPECT_TRUE(open.folder.exists("Data/debates4-main.$$$"));

    std::remove(open.folder.file("Data/debates4-main.$$$").c_str());
    // Now teams, venues and debates files are all gone, and the restore fails again.
    EXPECT_FALSE(restoreSnapshot(open.tournament, prompter));
}

} // namespace
} // namespace palavrine
