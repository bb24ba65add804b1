// "Edit teams" around its editor, and the editor's rules where the window cannot show them.
#include "tabroom/edit_teams.h"

#include "fixture_tournament.h"
#include "publish/rtf_documents.h"
#include "support/open_round.h"
#include "tabroom/rounds.h"
#include "tabroom/teams_form.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenFixture;
using Texts = std::vector<std::string>;

// The fixture with the two RTF templates, so a drawn round's ballots can be written.
struct EditFixture : OpenFixture {
    // Minimal templates are written so the drawn round's ballots and overview can be produced and
    // then searched for team names.
    EditFixture() {
        folder.write(kBallotTemplate, "{\\rtf1 \\par #og #oo #cg #co}");
        folder.write(kOverviewTemplate, "{\\rtf1 \\par #og}");
    }
    // A name is set through the form without choosing a row and then confirmed; the tests rely on
    // this renaming the first team and on confirm reporting whether it was accepted.
    bool renameFirstTeam(const char* name) {
        TeamsForm form(tournament, prompter);
        form.setName(name);
        return form.confirm();
    }
};

// Round 4 of the fixture is drawn, so editTeams first asks kEditTeamsCaution. With no scripted
// answer the caution is declined, the window never opens and the teams file is unchanged.
TEST(EditTeamsTest, ADrawnRoundAsksFirstAndCancelTouchesNothing) {
    EditFixture open;
    const std::string before = open.folder.read("Data/teams4-main.xml");
    bool shown = false;
    EXPECT_EQ(editTeams(open.tournament, open.prompter, [&] { return shown = true; }),
              EditTeamsOutcome::Declined);
    EXPECT_FALSE(shown);
    EXPECT_EQ(open.prompter.texts(), Texts{kEditTeamsCaution});
    EXPECT_EQ(open.folder.read("Data/teams4-main.xml"), before);
}

TEST(EditTeamsTest, OkWritesTheTeamsThePagesAndTheDrawnRoundsBallots) {
    EditFixture open;
    // A single yes answers the caution.
    open.prompter.answers = {true};
    EXPECT_EQ(editTeams(open.tournament, open.prompter, [&] { return open.renameFirstTeam("Osprey"); }),
              EditTeamsOutcome::Saved);
    // Round 4 is the latest round, so no message about later overviews follows the caution.
    EXPECT_EQ(open.prompter.texts(), Texts{kEditTeamsCaution}); // the latest round: no later pages
    EXPECT_NE(open.folder.read("Data/teams4-main.xml").find("<team name=\"Osprey\""), std::string::npos);
    EXPECT_NE(open.folder.read("Registration/Teams overview.html").find("Osprey"), std::string::npos);
    EXPECT_TRUE(open.folder.exists("Registration/Institutions and People.html"));
    // The drawn round's ballots are written again and carry the new name.
    EXPECT_NE(open.folder.read("Round 4 - main/Ballot sheets 4.rtf").find("Osprey"), std::string::npos);
}

TEST(EditTeamsTest, AnEarlierRoundTellsThatTheLaterOverviewsFollowed) {
    EditFixture open;
    // Moving back to round index 2, which is round 3 as the teams3 file shows, leaves later rounds
    // behind, so a status message about updated overviews follows the caution.
    ASSERT_TRUE(chooseRound(open.tournament, 2, "main", open.prompter));
    open.prompter.messages.clear();
    open.prompter.answers = {true};
    EXPECT_EQ(editTeams(open.tournament, open.prompter, [&] { return open.renameFirstTeam("Osprey"); }),
              EditTeamsOutcome::Saved);
    EXPECT_EQ(open.prompter.texts(), (Texts{kEditTeamsCaution, kRoundOverviewsUpdatedMessage}));
    EXPECT_EQ(open.prompter.messages[1].title, "Palavrine Status");
    EXPECT_NE(open.folder.read("Data/teams3-main.xml").find("Osprey"), std::string::npos);
}

// The window renames and then reports Cancel: the file is untouched, and the round is reloaded so
// "Osprey" is not found in memory either.
TEST(EditTeamsTest, ACancelledEditorLeavesTheFilesAndReloadsTheRound) {
    EditFixture open;
    open.prompter.answers = {true};
    const std::string before = open.folder.read("Data/teams4-main.xml");
    EXPECT_EQ(editTeams(open.tournament, open.prompter,
                        [&] {
                            open.renameFirstTeam("Osprey");
                            return false;
                        }),
              EditTeamsOutcome::Cancelled);
    EXPECT_EQ(open.folder.read("Data/teams4-main.xml"), before);
    int index = 0;
    EXPECT_EQ(open.tournament.findTeamByName("Osprey", index), nullptr);
}

// Row 4 is given row 1's name, so both rows clash. Confirm fails with a message naming the shared
// name and selects the first clashing row, 0. A name of spaces is then reported by its row counted
// from 1.
TEST(TeamsFormTest, OkRefusesASharedOrBlankNameNamingIt) {
    EditFixture open;
    TeamsForm form(open.tournament, open.prompter);
    form.select({3});
    const std::string taken = form.cell(0, TeamColumn::Name);
    form.setName(taken);
    EXPECT_TRUE(form.nameClashes(0));
    EXPECT_TRUE(form.nameClashes(3));
    EXPECT_FALSE(form.confirm());
    EXPECT_EQ(open.prompter.texts(),
              Texts{"Two teams are named '" + taken + "'. Please give each team a name of its own."});
    EXPECT_EQ(form.selectedRows(), std::vector<int>{0});
    form.select({3});
    form.setName("  ");
    EXPECT_EQ(form.confirmProblem(), "The team in row 4 has no name. Please enter one.");
}

TEST(TeamsFormTest, NewTeamsStopAtTheCapacityAndNeverTakeAnIdentAConflictNames) {
    test::OpenRound round;
    // A conflict names ident 40, and the first new team gets 41, above it.
    round.tournament.addAdjudicator()->teamconflict[1] = 40;
    TeamsForm form(round.tournament, round.prompter);
    ASSERT_TRUE(form.addTeam());
    EXPECT_EQ(round.tournament.team(0).ident, 41);
    // Teams are added until the cap; one more is refused with a message and the row count stays at
    // kMaxTeams.
    while (round.tournament.teamCount() < kMaxTeams)
        ASSERT_TRUE(form.addTeam());
    EXPECT_FALSE(form.addTeam());
    EXPECT_EQ(round.prompter.texts(), Texts{"A tournament can have at most 512 teams; no team was added."});
    EXPECT_EQ(form.rowCount(), kMaxTeams);
}

TEST(TeamsFormTest, RankSortsByRankPointsThenSpeakerPointsWithInactiveTeamsLast) {
    test::OpenRound round;
    struct Entry {
        const char* name;
        double rank;
        int speaks;
        bool active;
    };
    // "Tied 300" has rank points only 0.00005 above "Tied 290" and more speaker points as well, so
    // it comes first either way. "Out" has the most points but is inactive, so it is placed last
    // and its number is shown in parentheses.
    for (const Entry& entry : {Entry{"Low", 3, 500, true}, Entry{"Tied 290", 12, 290, true},
                               Entry{"Out", 20, 600, false}, Entry{"Tied 300", 12.00005, 300, true}}) {
        Team* team = round.tournament.addTeam(entry.name, "a", "b");
        team->rankPoints = entry.rank;
        team->speakerPoints = entry.speaks;
        team->active = entry.active;
    }
    TeamsForm form(round.tournament, round.prompter);
    form.sortBy(TeamColumn::Rank);
    Texts order;
    for (int row = 0; row < form.rowCount(); ++row)
        order.push_back(form.cell(row, TeamColumn::Number) + " " + form.cell(row, TeamColumn::Name));
    EXPECT_EQ(order, (Texts{"1 Tied 300", "2 Tied 290", "3 Low", "(4) Out"}));
}

} // namespace
} // namespace palavrine
