/*
 * Tests the team history report, which lists every round a team debated in with the four
 * positions, each team's rank points, the speakers' points and the adjudicators, loading those
 * rounds from the data files. The report must leave the current round in memory as it found it,
 * unsaved edits included, with no snapshot file left behind. A team that never debated gets an
 * empty report.
 */
#include "tabroom/team_history.h"

#include "fixture_tournament.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

namespace palavrine {
namespace {

using test::OpenFixture;

// Everything of the round in memory that the report must leave as it found it.
using TeamState = std::tuple<std::string, double, int32_t, int32_t, std::vector<int32_t>, int32_t, int32_t>;
// Keyed by ident; currentPosition is compared as well as the totals, pull-ups and positions.
std::map<int32_t, TeamState> teamStates(const Tournament& tournament) {
    std::map<int32_t, TeamState> states;
    for (const auto& team : tournament.teams)
        states[team->ident] = {team->name.str(),     team->rankPoints,         team->speakerPoints,
                               team->pullups,        team->positionsInOrder(), team->members[0].points,
                               team->currentPosition};
    return states;
}

TEST(TeamHistory, ListsTheTeamsDebatesAndLeavesTheRoundAsItWas) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    // An unsaved rename the report must not lose.
    tournament.team(0).name.assignUtf8("Renamed, not saved");
    const auto before = teamStates(tournament);
    const int debates = tournament.debateCount();

    std::ostringstream report;
    // Ident 7 is Heron, the team followed in the expected text.
    ASSERT_TRUE(WriteTeamHistory(tournament, 7, report, open.prompter));
    // Heron sat out round 2; in round 3 the lines follow the positions, not Heron's own.
    EXPECT_EQ(report.str(), R"(----> Round 1
OG, Egret (rk 0), 2 rank points:
  Elif Ekinci, 76 speaks
  Émile Eberhardt, 75 speaks
OO, Fulmar (rk 0), 3 rank points:
  Fay Fisher, 79 speaks
  Finn Foley, 78 speaks
CG, Grebe (rk 0), 0 rank points:
  Gus Greer, 68 speaks
  Gwen Gale, 70 speaks
CO, Heron (rk 0), 1 rank points:
  Hal Hart, 73 speaks
  Hana Holt, 72 speaks
Adj.:/Rosa Brennan/Tess Doran

----> Round 3
OG, Bittern (rk 1), 2 rank points:
  Bea Brandt, 75 speaks
  Ben Boyle, 73 speaks
OO, Heron (rk 1), 3 rank points:
  Hal Hart, 78 speaks
  Hana Holt, 76 speaks
CG, Dunlin (rk 1), 0 rank points:
  Dora Dunn, 69 speaks
  Dev Doyle, 69 speaks
CO, Grebe (rk 0), 1 rank points:
  Gus Greer, 73 speaks
  Gwen Gale, 71 speaks
Adj.:/Rosa Brennan/Sami Castro

)");

    // No alert, and the round, branch and draw in memory are as before.
    EXPECT_TRUE(open.prompter.messages.empty());
    EXPECT_EQ(teamStates(tournament), before);
    EXPECT_EQ(tournament.roundsDone, 3);
    EXPECT_EQ(tournament.branch.str(), "main");
    EXPECT_EQ(tournament.debateCount(), debates);
    // The snapshot taken for the report has been removed again.
    EXPECT_FALSE(open.folder.exists("Data/teams4-main.$$$"));
}

TEST(TeamHistory, IsEmptyForATeamThatNeverDebated) {
    OpenFixture open;
    std::ostringstream report;
    // Ident 99 matches no team; the call still succeeds and writes nothing.
    ASSERT_TRUE(WriteTeamHistory(open.tournament, 99, report, open.prompter));
    EXPECT_EQ(report.str(), "");
}

} // namespace
} // namespace palavrine
