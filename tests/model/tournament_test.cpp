/*
 * Tests of the tournament model: each team's history of debate positions, fixed-size text that is
 * cut at UTF-8 boundaries, the capacity limits on teams, adjudicators and venues, lookups by ident
 * and name, the round reset, debate creation, the adjudicator orderings, meeting counts and the
 * full reset. Most cases use the TournamentTest fixture, whose teamSize of 2 gives each added team
 * two member names. The checks read public fields right after each call, so they also fix which
 * counters a call updates, such as activeTeamCount, nextTeamId and nextVenueId.
 */
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <string>

namespace palavrine {
namespace {

// Sixteen rounds of four positions make 64 appends, so the history has wrapped and holds only the
// newest fifteen.
TEST(PositionHistory, KeepsTheLastFifteenInOrder) {
    Team team;
    for (int i = 0; i < 16; ++i)
        for (int p = 0; p < 4; ++p)
            team.appendPosition(p);
    // After wrapping, the slot at historyHead, where the next append lands, holds -1 rather than
    // an old position.
    EXPECT_EQ(team.positionHistory[static_cast<std::size_t>(team.historyHead)], -1);
    std::vector<int32_t> expected;
    // Append i stored i % 4, so the newest fifteen are appends 49 to 63, giving 1, 2, 3, 0, … in
    // that order.
    for (int i = 64 - 15; i < 64; ++i)
        expected.push_back(i % 4);
    EXPECT_EQ(team.positionsInOrder(), expected);
}

// kNoDebatePosition is stored as -2 and kept in sequence like any seat; clearing empties the list
// and puts the head back at 0.
TEST(PositionHistory, KeepsRoundsWithoutDebateAndClears) {
    Team team;
    team.appendPosition(2);
    team.appendPosition(kNoDebatePosition);
    team.appendPosition(0);
    EXPECT_EQ(team.positionsInOrder(), (std::vector<int32_t>{2, -2, 0}));
    team.clearPositionHistory();
    EXPECT_TRUE(team.positionsInOrder().empty());
    EXPECT_EQ(team.historyHead, 0);
}

// FixedText<8> keeps at most 7 bytes. "abcdef" plus the two-byte é is 8, so assignUtf8 drops the
// whole character. Two euro signs after "ab" also make 8, so the cut comes after the first one, at
// 5 bytes.
TEST(FixedText, CutsUtf8AtACharacterBoundary) {
    FixedText<8> text;
    text.assignUtf8("abcdef\xC3\xA9x"); // "é" would straddle the 7-byte limit
    EXPECT_EQ(text.view(), "abcdef");
    text.assignUtf8("ab\xE2\x82\xAC\xE2\x82\xAC"); // two euro signs: only the first fits
    EXPECT_EQ(text.view(), "ab\xE2\x82\xAC");
    // assignBytes cuts at byte 7 whatever the encoding, and assignIfFits refuses an 8-byte value
    // and leaves the old text as it was.
    text.assignBytes("0123456789");
    EXPECT_EQ(text.view(), "0123456");
    EXPECT_FALSE(text.assignIfFits("01234567"));
    EXPECT_EQ(text.view(), "0123456");
}

struct TournamentTest : ::testing::Test {
    Tournament t;
    void SetUp() override { t.teamSize = 2; }
};

// A 70-character team name is cut to 63, but a 64-character member name is refused and leaves that
// member empty, while 63 characters still fit. The first team gets ident 0 and nextTeamId moves on
// to 1.
TEST_F(TournamentTest, AddTeamCutsNameAndRefusesLongMemberNames) {
    std::string longName(70, 'n');
    Team* team = t.addTeam(longName, std::string(64, 'm'), "Ann");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->name.view(), std::string(63, 'n'));
    EXPECT_TRUE(team->members[0].name.empty());
    EXPECT_EQ(team->members[1].name.view(), "Ann");
    EXPECT_EQ(team->ident, 0);
    EXPECT_EQ(t.nextTeamId, 1);
    EXPECT_EQ(t.teamCount(), 1);
    EXPECT_EQ(t.activeTeamCount, 1);
    EXPECT_EQ(t.addTeam("Other", std::string(63, 'm'), "")->members[0].name.size(), 63u);
}

// Each table is filled to its limit. One more addTeam or addAdjudicator returns nullptr and leaves
// the counts as they were.
TEST_F(TournamentTest, CapacitiesAreRefused) {
    for (int i = 0; i < kMaxTeams; ++i)
        ASSERT_NE(t.addTeam("T" + std::to_string(i), "a", "b"), nullptr);
    EXPECT_EQ(t.addTeam("one too many", "a", "b"), nullptr);
    EXPECT_EQ(t.teamCount(), kMaxTeams);
    EXPECT_EQ(t.activeTeamCount, kMaxTeams);

    for (int i = 0; i < kMaxAdjudicators; ++i)
        ASSERT_NE(t.addAdjudicator(), nullptr);
    EXPECT_EQ(t.addAdjudicator(), nullptr);
    EXPECT_EQ(t.nextAdjudicatorId, kMaxAdjudicators);

    // Setting only the last index brings venueCount to kMaxVenues; indices past the table at
    // either end are refused.
    EXPECT_TRUE(t.setVenue(kMaxVenues - 1, "Last", false));
    EXPECT_FALSE(t.setVenue(kMaxVenues, "Beyond", false));
    EXPECT_FALSE(t.setVenue(-1, "Before", false));
    EXPECT_EQ(t.venueCount, kMaxVenues);
}

// removeTeamAt lowers activeTeamCount only when the removed team is active: removing inactive B
// leaves 2, and removing active A leaves 1. Later teams shift down, so C ends at index 0.
TEST_F(TournamentTest, RemovingTeamsKeepsActiveCountRight) {
    t.addTeam("A", "a", "b");
    t.addTeam("B", "a", "b")->active = false;
    --t.activeTeamCount; // as the editors do when they deactivate a team
    t.addTeam("C", "a", "b");
    t.removeTeamAt(1);
    EXPECT_EQ(t.activeTeamCount, 2);
    t.removeTeamAt(0);
    EXPECT_EQ(t.activeTeamCount, 1);
    EXPECT_EQ(t.team(0).name.view(), "C");
    t.removeTeamAt(5); // out of range: nothing happens
    EXPECT_EQ(t.teamCount(), 1);
}

// On a miss findTeamByName returns nullptr and leaves index at teamCount. teamIndex maps an ident
// to its position, or -1 for an unknown ident.
TEST_F(TournamentTest, LookupsByIdentAndName) {
    t.addTeam("A", "a", "b");
    t.addTeam("B", "a", "b");
    int index = -1;
    EXPECT_EQ(t.findTeamByName("B", index), &t.team(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(t.findTeamByName("Z", index), nullptr);
    EXPECT_EQ(index, t.teamCount());
    EXPECT_EQ(t.teamIndex(1), 1);
    EXPECT_EQ(t.teamIndex(7), -1);
    EXPECT_EQ(t.largestTeamId(), 1);

    Adjudicator* first = t.addAdjudicator();
    first->name.assignUtf8("Judge");
    t.addAdjudicator();
    EXPECT_EQ(t.findAdjudicatorByName("Judge", index), first);
    // The argument is an ident, not an index: the second call with 0 fails even though an
    // adjudicator still sits at index 0, namely the one with ident 1.
    EXPECT_TRUE(t.removeAdjudicator(0));
    EXPECT_FALSE(t.removeAdjudicator(0));
    EXPECT_EQ(t.findAdjudicator(1), &t.adjudicator(0));
}

// A 40-character venue name is refused and "Hall" is kept, yet the specialNeeds flag is still
// updated. Before any round is done the venue's id is its index, 0.
TEST_F(TournamentTest, SetVenueKeepsOldNameForLongNamesAndGivesIds) {
    t.setVenue(0, "Hall", false);
    t.setVenue(0, std::string(40, 'x'), true);
    EXPECT_EQ(t.venues[0].name.view(), "Hall");
    EXPECT_TRUE(t.venues[0].specialNeeds);
    EXPECT_EQ(t.venues[0].id, 0);

    // After the first round an existing entry keeps its id and a new one gets the next id.
    t.setVenue(1, "Room", false);
    // roundsDone of 2 stands for a tournament past its first round; ids 9 and 10 are set by hand
    // to show which id each entry ends up with.
    t.roundsDone = 2;
    t.venues[1].id = 9;
    t.nextVenueId = 10;
    t.setVenue(1, "Room B", false);
    t.setVenue(2, "New", false);
    EXPECT_EQ(t.venues[1].id, 9);
    EXPECT_EQ(t.venues[2].id, 10);
    EXPECT_EQ(t.nextVenueId, 11);
    EXPECT_EQ(t.venueCount, 3);
    EXPECT_EQ(t.findVenue(10).index, 2);
    EXPECT_FALSE(t.findVenue(4));
}

// One team, one judge, two venues and one debate seated in venue 1, so the reset has a position, a
// panel seat, a selection and a venue-to-debate pointer to clear.
TEST_F(TournamentTest, ResetRoundClearsTheDrawAndOptionallyTheVenues) {
    t.addTeam("A", "a", "b")->currentPosition = 2;
    Adjudicator* judge = t.addAdjudicator();
    t.setVenue(0, "Hall", false);
    t.setVenue(1, "Room", false);
    ASSERT_TRUE(t.createDebates(1));
    t.venues[1].selected = true;
    t.venues[1].debate = &t.debates[0];
    judge->assignedDebate = &t.debates[0];
    judge->panelPosition = 0;
    t.motion = "This house";

    // nthSelectedVenue counts only selected venues: venue 1 is the 0th selected, and there is no
    // second one.
    EXPECT_EQ(t.nthSelectedVenue(0).index, 1);
    EXPECT_FALSE(t.nthSelectedVenue(1));

    t.resetRound(true);
    EXPECT_FALSE(t.isDrawn());
    EXPECT_EQ(t.debateCount(), 0);
    EXPECT_TRUE(t.motion.empty());
    EXPECT_EQ(t.breakpointEstimate, -1);
    EXPECT_EQ(t.relevantDebates, -1);
    EXPECT_EQ(judge->assignedDebate, nullptr);
    EXPECT_EQ(judge->panelPosition, -1);
    EXPECT_EQ(t.team(0).currentPosition, -1);
    EXPECT_TRUE(t.venues[1].selected);
    EXPECT_EQ(t.venues[1].debate, nullptr); // never left pointing at a freed debate

    // With false the reset also clears the venue selections, which resetRound(true) kept.
    t.resetRound(false);
    EXPECT_FALSE(t.venues[1].selected);
}

// Zero debates still count as a drawn round. 129 is refused and leaves the round undrawn, 128 is
// accepted, and a negative count is refused.
TEST_F(TournamentTest, CreateDebatesRefusesCountsBeyondTheVenueTable) {
    EXPECT_TRUE(t.createDebates(0));
    EXPECT_TRUE(t.isDrawn());
    EXPECT_FALSE(t.createDebates(129));
    EXPECT_FALSE(t.isDrawn());
    EXPECT_FALSE(t.createDebates(-1));
    EXPECT_TRUE(t.createDebates(128));
    EXPECT_EQ(t.debateCount(), 128);
}

// classOrder holds adjudicator indices. By class the result is descending with ties in insertion
// order (the 7s 1 and 3, then the 3s 0 and 2). By name both Abes keep their order. By panel it is
// ascending seat, with -1 first.
TEST_F(TournamentTest, OrdersOverTheAdjudicatorsAreStable) {
    const char* names[] = {"Cleo", "Abe", "Bo", "Abe"};
    int classes[] = {3, 7, 3, 7};
    int panels[] = {1, 0, -1, 0};
    for (int i = 0; i < 4; ++i) {
        Adjudicator* a = t.addAdjudicator();
        a->name.assignUtf8(names[i]);
        a->adjudicatorClass = classes[i];
        a->panelPosition = panels[i];
    }
    auto order = [&] { return std::vector<int32_t>(t.classOrder.begin(), t.classOrder.begin() + 4); };
    t.sortOrderByClass();
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 0, 2}));
    t.sortOrderByName();
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 2, 0}));
    t.sortOrderByPanel();
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 1, 3, 0}));

    // By venue: judges without a debate come last, ties by seat.
    t.setVenue(0, "Hall", false);
    t.setVenue(1, "Room", false);
    t.venues[0].id = 5;
    t.venues[1].id = 2;
    ASSERT_TRUE(t.createDebates(2));
    t.debates[0].venue = &t.venues[0];
    t.debates[1].venue = &t.venues[1];
    t.adjudicator(0).assignedDebate = &t.debates[0];
    t.adjudicator(1).assignedDebate = &t.debates[1];
    t.adjudicator(3).assignedDebate = &t.debates[0];
    t.sortOrderByVenue();
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 0, 2}));
}

// Meeting counts are directional: (3, 4) and (4, 3) are counted apart.
TEST_F(TournamentTest, MeetingCounts) {
    EXPECT_EQ(t.meetingCount(3, 4), 0);
    t.addMeeting(3, 4);
    t.addMeeting(3, 4);
    t.addMeeting(4, 3);
    EXPECT_EQ(t.meetingCount(3, 4), 2);
    EXPECT_EQ(t.meetingCount(4, 3), 1);
}

// Every field is set away from its default, so the checks below show which fields resetTournament
// restores and which it keeps.
TEST(ResetTournament, ClearsTheRoundAndKeepsTheRules) {
    Tournament tournament;
    tournament.fileName = "/t/cup.trm";
    tournament.folder = "/t/";
    tournament.name = "Cup";
    tournament.teamSize = 3;
    tournament.teamsPerDebate = 0;
    tournament.roundsDone = 4;
    tournament.knockout = true;
    tournament.repeatless = 2;
    tournament.adjudAttribs = true;
    tournament.wudcRules = false;
    tournament.drawOptions.optimizePullups = false;
    tournament.breakRounds = 6;
    tournament.breakSize = 16;
    tournament.drawOptions.tolerance = 5;
    tournament.teamsLoaded = false;
    tournament.isLatestRound = false;
    tournament.branch.assignBytes("b2");
    tournament.parent.assignBytes("b1");
    tournament.positionNames[0].assignBytes("Prop");
    tournament.addTeam("Team", "A", "B");
    tournament.addAdjudicator();
    tournament.setVenue(0, "Room", false);
    tournament.createDebates(1);
    tournament.addMeeting(0, 0);

    resetTournament(tournament);

    // The round, the registrations, the names and the format go back to their defaults, including
    // teamSize 2, four teams a debate and "main" for both the branch and its parent.
    EXPECT_EQ(tournament.fileName, "");
    EXPECT_EQ(tournament.name, "");
    EXPECT_EQ(tournament.teamSize, 2);
    EXPECT_EQ(tournament.teamsPerDebate, 4);
    EXPECT_EQ(tournament.roundsDone, 0);
    EXPECT_FALSE(tournament.knockout);
    EXPECT_EQ(tournament.repeatless, 0);
    EXPECT_FALSE(tournament.adjudAttribs);
    EXPECT_TRUE(tournament.teamsLoaded);
    EXPECT_TRUE(tournament.isLatestRound);
    EXPECT_EQ(tournament.branch.view(), "main");
    EXPECT_EQ(tournament.parent.view(), "main");
    EXPECT_EQ(tournament.positionNames[0].view(), "Opening Government");
    EXPECT_EQ(tournament.teamCount(), 0);
    EXPECT_EQ(tournament.activeTeamCount, 0);
    EXPECT_EQ(tournament.adjudicatorCount(), 0);
    EXPECT_EQ(tournament.venueCount, 0);
    EXPECT_FALSE(tournament.isDrawn());
    EXPECT_EQ(tournament.meetingCount(0, 0), 0);

    // The folder, the WUDC rules flag, the draw options and the break settings survive the reset.
    EXPECT_EQ(tournament.folder, "/t/");
    EXPECT_FALSE(tournament.wudcRules);
    EXPECT_FALSE(tournament.drawOptions.optimizePullups);
    EXPECT_EQ(tournament.breakRounds, 6);
    EXPECT_EQ(tournament.breakSize, 16);
    EXPECT_EQ(tournament.drawOptions.tolerance, 5);
}

} // namespace
} // namespace palavrine
