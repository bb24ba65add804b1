/*
 * Tests the draw editor on rounds built by hand. drawRound and seat set up debates, teams, venues
 * and panels directly in a Tournament, prepare reads them into a grid and lists, and drop, choose
 * and popup change the tournament; the tests then read back both the tournament and the refreshed
 * grid. The cases cover where a moved judge joins a panel, exchanges and the collision rule,
 * markers and colours, the position rule over repeatless rounds, refusal texts and pull-up marks.
 * They also cover replacing teams and venues, and confirm, which writes the settings file and the
 * five round files together or not at all.
 */
#include "tabroom/draw_editor.h"

#include "adjudication/panel_moves.h"
#include "fixture_tournament.h"
#include "model/tournament.h"
#include "store/paths.h"
#include "store/xml_text.h"
#include "tabroom/save_round.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace palavrine {
namespace {

using test::OpenFixture;

// `debates` debates of four fresh teams each, one venue per debate, no adjudicators; the first
// `relevant` debates count as relevant. Team names are "t<debate><position>".
void drawRound(Tournament& tournament, int debates, int relevant = 0) {
    tournament.teamSize = 2;
    // Every debate gets kPositions teams, and the loops below fill all of them.
    tournament.teamsPerDebate = kPositions;
    tournament.wudcRules = false;
    tournament.relevantDebates = relevant;
    tournament.createDebates(debates);
    for (int d = 0; d < debates; ++d) {
        Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
        tournament.setVenue(d, "Room " + std::to_string(d), false);
        // Debate and venue are linked both ways; a test later clears both links to get a debate
        // without a venue.
        debate.venue = &tournament.venues[static_cast<std::size_t>(d)];
        debate.venue->debate = &debate;
        debate.venue->selected = true;
        for (int p = 0; p < kPositions; ++p) {
            Team* team = tournament.addTeam("t" + std::to_string(d) + std::to_string(p), "a", "b");
            // currentPosition matches the team's index in the debate, which the exchange checks
            // read back.
            team->currentPosition = p;
            debate.teams[static_cast<std::size_t>(p)] = team;
        }
    }
    // One venue per debate, so there is no spare venue until a test adds one.
    tournament.venueCount = debates;
}

// An adjudicator named "j<id>" seated in the debate at the position (-1: no debate).
int seat(Tournament& tournament, int adjudicatorClass, int debate, int position, std::string_view home = {}) {
    // In a fresh tournament the first judge added shows as j0 in the grid, as the tests expect.
    Adjudicator& judge = *tournament.addAdjudicator();
    judge.name.assignUtf8("j" + std::to_string(judge.id));
    judge.adjudicatorClass = adjudicatorClass;
    judge.home[0].assignUtf8(home);
    // With debate -1 the judge stays unseated and keeps the position the tournament gave it.
    if (debate >= 0) {
        judge.assignedDebate = &tournament.debates[static_cast<std::size_t>(debate)];
        judge.panelPosition = position;
    }
    // The index into the adjudicators list, which is what tournament.adjudicator takes.
    return tournament.adjudicatorCount() - 1;
}

// Classes of the debate's panel in position order, with the positions checked to run 0..k-1.
std::vector<int> panelClasses(const Tournament& tournament, int debate) {
    std::vector<int> classes;
    for (int index : panelOf(tournament, debate)) {
        const Adjudicator& judge = *tournament.adjudicators[static_cast<std::size_t>(index)];
        // Positions must run 0, 1, 2 and so on in panel order; a gap fails the test and names the
        // judge.
        EXPECT_EQ(judge.panelPosition, static_cast<int>(classes.size())) << judge.name.view();
        classes.push_back(judge.adjudicatorClass);
    }
    return classes;
}

int entryIndex(const Popup& popup, std::string_view text) {
    for (std::size_t at = 0; at < popup.entries.size(); ++at)
        if (popup.entries[at].text == text)
            return static_cast<int>(at);
    // No entry matched: the test fails and -1 is returned, which choose then receives as the
    // index.
    ADD_FAILURE() << "no popup entry '" << text << "'";
    return -1;
}

Place teamPlace(int debate, int position) {
    // A team slot addressed directly by debate and position, with no grid coordinates needed.
    return {Place::Kind::Team, debate, position};
}

TEST(DrawEditorAdjudicators, JoinAfterTheLeadingMembersOfAtLeastTheirClass) {
    Tournament tournament;
    drawRound(tournament, 2);
    const int moving = seat(tournament, 5, 0, 0);
    seat(tournament, 4, 0, 1);
    // Debate 1 gets classes 9, 6, 5 and 2, each one appended at the next free position.
    for (int c : {9, 6, 5, 2})
        seat(tournament, c, 1, static_cast<int>(panelOf(tournament, 1).size()));
    DrawEditor editor(tournament);
    editor.prepare();

    const Place dragged = editor.gridPlace(0, kFirstPanelColumn);
    // Row 0 at the first panel column is debate 0's chair, addressed by adjudicator index with
    // position -1.
    ASSERT_EQ(dragged, (Place{Place::Kind::Adjudicator, 0, -1, moving}));
    // The cells after the panel stand for the debate.
    ASSERT_EQ(editor.gridPlace(1, kFirstPanelColumn + 4).kind, Place::Kind::Debate);
    // The class-5 judge goes after the leading 9, 6 and 5 and ahead of the 2, ending at position
    // 3.
    ASSERT_TRUE(editor.drop(dragged, editor.gridPlace(1, kFirstPanelColumn + 4)));

    EXPECT_EQ(panelClasses(tournament, 1), (std::vector<int>{9, 6, 5, 5, 2}));
    EXPECT_EQ(tournament.adjudicator(moving).panelPosition, 3);
    // When the chair leaves debate 0, the class-4 judge left behind moves up to position 0.
    EXPECT_EQ(panelClasses(tournament, 0), std::vector<int>{4}); // the class-4 member moved up to chair
    EXPECT_EQ(editor.grid()[1][kFirstPanelColumn + 3].text, "j0(5)");
    EXPECT_EQ(editor.grid()[0][kFirstPanelColumn].text, "j1(4)");
    EXPECT_EQ(editor.grid()[0][kFirstPanelColumn + 1].text, "");

    // Inactive members never count as leading: a class-0 chair is passed by.
    Tournament other;
    drawRound(other, 1);
    // A class-0 chair, which the join rule treats as inactive.
    seat(other, 0, 0, 0);
    const int trainee = seat(other, 1, -1, -1);
    // The class-1 trainee is placed ahead of that chair, at position 0.
    ASSERT_TRUE(moveAdjudicator(other, trainee, 0));
    EXPECT_EQ(other.adjudicator(trainee).panelPosition, 0);
}

TEST(DrawEditorAdjudicators, ExchangeAndCollisionRule) {
    Tournament tournament;
    // Both debates count as relevant, so their cells carry the Relevant colour.
    drawRound(tournament, 2, 2);
    tournament.debates[1].teams[2]->home[0].assignUtf8("Xavier");
    const int local = seat(tournament, 7, 0, 0, "Xavier");
    const int other = seat(tournament, 8, 1, 0, "Yale");
    // A past meeting between debate 1's first team and the Xavier judge gives a repeat total of 1
    // once that judge moves there.
    tournament.addMeeting(tournament.debates[1].teams[0]->ident, tournament.adjudicator(local).id);
    DrawEditor editor(tournament);
    editor.prepare();
    const Place from = editor.gridPlace(0, kFirstPanelColumn);
    const Place onOther = editor.gridPlace(1, kFirstPanelColumn);
    const Place onDebate = editor.gridPlace(1, kFirstPanelColumn + 1);

    // Checked: the Xavier judge may not meet the Xavier team, by exchange or by joining.
    EXPECT_FALSE(editor.canDrop(from, onOther));
    EXPECT_FALSE(editor.canDrop(from, onDebate));
    // Dropping a place onto itself is refused.
    EXPECT_FALSE(editor.canDrop(from, from));
    // The Yale judge has no conflict in debate 0, so it may go into the free cell there.
    EXPECT_TRUE(editor.canDrop(onOther, editor.gridPlace(0, kFirstPanelColumn + 1)));

    editor.avoidCollisions = false;
    ASSERT_TRUE(editor.drop(from, onOther));
    EXPECT_EQ(tournament.adjudicator(local).assignedDebate, &tournament.debates[1]);
    EXPECT_EQ(tournament.adjudicator(other).assignedDebate, &tournament.debates[0]);
    EXPECT_EQ(tournament.adjudicator(local).repeatTotal, 1);
    const GridCell& cell = editor.grid()[1][kFirstPanelColumn];
    // A "! " prefix marks the conflict in the cell, and shownText strips it off again.
    EXPECT_EQ(cell.text, "! j0(7)");
    EXPECT_EQ(cell.colour, CellColour::Conflict);
    EXPECT_EQ(shownText(cell.text), "j0(7)");
    EXPECT_EQ(editor.grid()[1][kRepeatsColumn].text, "1");
    EXPECT_EQ(editor.grid()[0][kFirstPanelColumn].colour, CellColour::Relevant);

    const Popup menu = editor.popup(editor.gridPlace(1, kFirstPanelColumn));
    EXPECT_EQ(menu.entries[0].text, "Institution(s): Xavier");
    // The popup names the judge's institution and t12, the Xavier team at position 2 of debate 1.
    EXPECT_EQ(menu.entries[1].text, "Conflicting team(s): t12");
}

TEST(DrawEditorAdjudicators, RemovingTheChairPromotesThePanelAndItsFigures) {
    Tournament tournament;
    drawRound(tournament, 1);
    const int chair = seat(tournament, 9, 0, 0, "North");
    const int second = seat(tournament, 6, 0, 1);
    seat(tournament, 5, 0, 2);
    // Only the second judge has met the teams, three times in all, so the repeats column shows 0
    // while j0 chairs.
    for (int p = 0; p < 3; ++p)
        tournament.addMeeting(tournament.debates[0].teams[static_cast<std::size_t>(p)]->ident,
                              tournament.adjudicator(second).id);
    DrawEditor editor(tournament);
    editor.prepare();
    EXPECT_EQ(editor.grid()[0][kRepeatsColumn].text, "0");

    const Popup menu = editor.popup(editor.gridPlace(0, kFirstPanelColumn));
    // The remove entry names the judge together with its institution.
    ASSERT_TRUE(editor.choose(menu, entryIndex(menu, "Remove j0 (North) from debate")));
    EXPECT_EQ(tournament.adjudicator(chair).assignedDebate, nullptr);
    EXPECT_EQ(tournament.adjudicator(chair).panelPosition, -1);
    EXPECT_EQ(panelClasses(tournament, 0), (std::vector<int>{6, 5}));
    // With j1 now the chair, the repeats column shows its three meetings.
    EXPECT_EQ(editor.grid()[0][kRepeatsColumn].text, "3");
    EXPECT_EQ(editor.grid()[0][kFirstPanelColumn + 2].text, "");

    // Back in through "Insert adjudicator:" on an empty cell it goes in by class: in front again.
    const Popup insert = editor.popup(editor.gridPlace(0, kFirstPanelColumn + 2));
    ASSERT_EQ(insert.entries.front().text, "Insert adjudicator:");
    EXPECT_FALSE(insert.entries.front().enabled);
    // Insert entries read "name (class) : institution"; the class-9 judge goes back in front of 6
    // and 5.
    ASSERT_TRUE(editor.choose(insert, entryIndex(insert, "j0 (9) : North")));
    EXPECT_EQ(panelClasses(tournament, 0), (std::vector<int>{9, 6, 5}));

    // The "R" popup lists the chair's meetings with each team.
    const Popup repeats = editor.popup(editor.gridPlace(0, kRepeatsColumn));
    // A header line and then one line per team: 1 + 4 = 5.
    ASSERT_EQ(repeats.entries.size(), 5u);
    EXPECT_EQ(repeats.entries[0].text, "j0's previous meetings:");
    EXPECT_EQ(repeats.entries[1].text, "t00: 0 times");
}

TEST(DrawEditorAdjudicators, ReplaceKeepsThePlaceAndMarksConflictingChoices) {
    Tournament tournament;
    drawRound(tournament, 1);
    tournament.debates[0].teams[0]->home[0].assignUtf8("North");
    const int placed = seat(tournament, 8, 0, 0);
    seat(tournament, 6, 0, 1);
    // An unseated class-3 judge from North, the same institution as team 0.
    const int spare = seat(tournament, 3, -1, -1, "North");
    DrawEditor editor(tournament);
    editor.prepare();

    const Popup menu = editor.popup(editor.gridPlace(0, kFirstPanelColumn));
    // Candidates that would conflict are listed with a " ! " prefix; choosing one takes over the
    // chair and unseats the judge it replaces.
    ASSERT_TRUE(editor.choose(menu, entryIndex(menu, " ! j2 (3) : North")));
    EXPECT_EQ(tournament.adjudicator(spare).panelPosition, 0);
    EXPECT_EQ(tournament.adjudicator(placed).assignedDebate, nullptr);
    EXPECT_EQ(editor.grid()[0][kFirstPanelColumn].text, "! j2(3)");
}

TEST(DrawEditorGrid, LargePanelsFoldIntoMoreWhileTheListShowsEveryone) {
    Tournament tournament;
    drawRound(tournament, 1, 1);
    // Seven judges with classes 9 down to 3, at positions 0 to 6.
    for (int p = 0; p < 7; ++p)
        seat(tournament, 9 - p, 0, p);
    tournament.debates[0].teams[0]->home[0].assignUtf8("East");
    tournament.adjudicator(6).home[0].assignUtf8("East");
    DrawEditor editor(tournament);
    editor.prepare();

    const GridRow& row = editor.grid()[0];
    EXPECT_EQ(row[kFirstPanelColumn + 3].text, "j3(6)");
    // The grid shows four panel cells and folds the other three into this one, which takes the
    // colour of any conflict among them.
    EXPECT_EQ(row[kFirstPanelColumn + 4].text, "+3 more");
    EXPECT_EQ(row[kFirstPanelColumn + 4].colour, CellColour::Conflict); // j6 behind it is in conflict
    // The folded cell acts as the debate, so a drop there joins the panel.
    EXPECT_EQ(editor.gridPlace(0, kFirstPanelColumn + 4).kind, Place::Kind::Debate);
    const auto& list = editor.adjudicatorsList();
    // One header row per debate plus one row per judge: 1 + 7 = 8, including the judges the grid
    // hides.
    ASSERT_EQ(list.size(), 8u);
    // The header lists the four teams' institutions; only team 0 has one here.
    EXPECT_EQ(list[0].text, "Room 0: [East, , , ]");
    EXPECT_EQ(list[7].text, "! j6 (3), East, max: 0, total: 0");
    EXPECT_EQ(list[7].colour, CellColour::Conflict);
    // List row 7 maps to adjudicator index 6, which the grid shows only inside the folded cell.
    EXPECT_EQ(editor.adjudicatorsListPlace(7), (Place{Place::Kind::Adjudicator, 0, -1, 6}));
}

TEST(DrawEditorGrid, MarkersAndColours) {
    Tournament tournament;
    drawRound(tournament, 3, 1);
    Debate& first = tournament.debates[0];
    first.teams[1]->special = true;
    first.teams[2]->rankPoints = 4.5;
    // Debate 1 has no team at position 3 and is held in a special-needs venue.
    tournament.debates[1].teams[3] = nullptr;
    tournament.debates[1].venue->specialNeeds = true;
    tournament.debates[1].teams[0]->special = true;
    // Debate 2 loses its venue on both sides of the link.
    tournament.debates[2].venue->debate = nullptr;
    tournament.debates[2].venue = nullptr;
    const int special = seat(tournament, 7, 0, 0);
    tournament.adjudicator(special).special = true;
    tournament.adjudicator(special).attrib[0].assignUtf8("ESL");
    tournament.adjudicator(seat(tournament, 6, 0, 1)).attrib[2].assignUtf8("ESL");
    DrawEditor editor(tournament);
    editor.prepare();

    const auto& grid = editor.grid();
    EXPECT_EQ(grid[0][kVenueColumn].text, "Room 0");
    EXPECT_EQ(grid[0][kVenueColumn].colour, CellColour::Relevant);
    // Column 2 holds position 1, since team columns are position + 1. "S! " marks a special team
    // outside a special-needs venue.
    EXPECT_EQ(grid[0][2].text, "S! t01 (0)");
    EXPECT_EQ(grid[0][2].colour, CellColour::SpecialNeeds);
    EXPECT_EQ(grid[0][3].text, "t02 (4.5)");
    EXPECT_EQ(grid[0][kFirstPanelColumn].text, "S! j0(7)");
    EXPECT_EQ(grid[0][kFirstPanelColumn].colour, CellColour::SpecialNeeds);
    // Two judges carry ESL, in different attribute slots, and the column counts both.
    EXPECT_EQ(grid[0][kAttributesColumn].text, "2");
    EXPECT_EQ(grid[1][kVenueColumn].text, "[SN] Room 1");
    EXPECT_EQ(grid[1][kVenueColumn].colour, CellColour::SpecialNeeds);
    // The same special flag raises no marker in a special-needs venue.
    EXPECT_EQ(grid[1][1].text, "t10 (0)"); // in a special-needs venue: no problem
    EXPECT_EQ(grid[1][4].text, "! ---");
    EXPECT_EQ(grid[1][4].colour, CellColour::Missing);
    // With only one relevant debate, debate 1 gets the NoBreak colour.
    EXPECT_EQ(grid[1][1].colour, CellColour::NoBreak);
    // Without a chair there is nothing to count for repeats.
    EXPECT_EQ(grid[1][kRepeatsColumn].text, "");
    EXPECT_EQ(grid[2][kVenueColumn].text, "! ---");

    const auto& teams = editor.teamsList();
    // Three debates, each with one header row and four team rows: 3 × 5 = 15.
    ASSERT_EQ(teams.size(), 15u);
    EXPECT_EQ(teams[0].caption, "Room 0:");
    EXPECT_EQ(teams[2].caption, "Opening Opp.");
    EXPECT_EQ(teams[2].team, "S! t01 (a, b)");
    EXPECT_EQ(teams[2].colour, CellColour::SpecialNeeds);
    EXPECT_EQ(teams[3].ranking, "4.5, 0");
    // Row 9 is debate 1's position 3 (5 + 4), which has no team.
    EXPECT_EQ(teams[9].team, "---");
    EXPECT_EQ(teams[9].institutions, "---");
    // Row 5 is debate 1's header, which carries the NoBreak colour.
    EXPECT_EQ(teams[5].colour, CellColour::NoBreak);

    const Popup flags = editor.popup(editor.gridPlace(0, kAttributesColumn));
    ASSERT_EQ(flags.entries.size(), 1u);
    EXPECT_EQ(flags.entries[0].text, "ESL: 2");

    // Without an estimate every row counts as no-break.
    tournament.relevantDebates = -1;
    // refresh rebuilds the colours from the changed tournament without calling prepare again.
    editor.refresh();
    EXPECT_EQ(editor.grid()[0][kVenueColumn].colour, CellColour::NoBreak);
}

TEST(DrawEditorTeams, PositionsOfTheLastRepeatlessRoundsAreNoTargets) {
    Tournament tournament;
    drawRound(tournament, 2);
    // Positions held in the last two rounds cannot be taken again.
    tournament.repeatless = 2;
    Team& dragged = *tournament.debates[0].teams[1]; // on Opening Opp.
    dragged.appendPosition(3);
    dragged.appendPosition(2);
    // The last position appended is last round's, so the history reads 0 last round, 2 two rounds
    // ago and 3 three rounds ago.
    dragged.appendPosition(0);                         // Opening Gov. last round
    tournament.debates[1].teams[2]->appendPosition(1); // had the dragged team's position
    DrawEditor editor(tournament);
    editor.prepare();
    const Place from = teamPlace(0, 1);

    EXPECT_FALSE(editor.canDrop(from, teamPlace(1, 0))); // Opening Gov. last round
    EXPECT_FALSE(editor.canDrop(from, teamPlace(1, 2))); // two rounds ago, and its team had Opening Opp.
    EXPECT_TRUE(editor.canDrop(from, teamPlace(1, 3)));  // three rounds ago is allowed again
    EXPECT_TRUE(editor.canDrop(from, teamPlace(0, 3)));
    EXPECT_FALSE(editor.canDrop(from, from));
    EXPECT_FALSE(editor.canDrop(from, editor.teamsListPlace(0))); // a header row

    // An empty slot is no target for a team.
    tournament.debates[1].teams[3] = nullptr;
    EXPECT_FALSE(editor.canDrop(from, teamPlace(1, 3)));

    // Under WUDC rules teams cannot be dragged but venues can, and prepare switches automatic
    // allocation off and disables it.
    tournament.wudcRules = true;
    EXPECT_FALSE(editor.canDrag(from));
    EXPECT_TRUE(editor.canDrag(editor.gridPlace(0, kVenueColumn)));
    editor.automaticAdjudicators = true;
    editor.prepare();
    EXPECT_FALSE(editor.automaticAdjudicators);
    EXPECT_FALSE(editor.automaticAdjudicatorsEnabled);
}

TEST(DrawEditorRefusals, SayWhyADropIsRefused) {
    Tournament tournament;
    drawRound(tournament, 2);
    tournament.repeatless = 2;
    // Gives t01 Opening Gov. last round and t12 Opening Opp., which the first two refusal texts
    // name.
    tournament.debates[0].teams[1]->appendPosition(0);
    tournament.debates[1].teams[2]->appendPosition(1);
    tournament.debates[1].teams[2]->home[0].assignUtf8("Xavier");
    seat(tournament, 7, 0, 0, "Xavier");
    seat(tournament, 8, 1, 0, "Yale");
    DrawEditor editor(tournament);
    editor.prepare();
    const Place judge = editor.gridPlace(0, kFirstPanelColumn);
    const Place venue = editor.gridPlace(0, kVenueColumn);
    // Each case pairs a drop with its expected refusal; an empty reason means the drop is allowed.
    const struct {
        Place from, to;
        std::string reason;
    } cases[] = {
        {teamPlace(0, 1), teamPlace(1, 0), "t01 debated as Opening Gov. in the last 2 rounds."},
        {teamPlace(0, 1), teamPlace(1, 2), "t12 debated as Opening Opp. in the last 2 rounds."},
        {teamPlace(0, 1), venue, "A team can only change places with another team."},
        {judge, editor.gridPlace(1, kFirstPanelColumn), "j0 would be in conflict with a team in Room 1."},
        {judge, venue, "An adjudicator goes onto another adjudicator or into a free place of a panel."},
        {venue, teamPlace(1, 1), "A venue can only change places with another venue."},
        {teamPlace(0, 1), teamPlace(1, 3), ""}, // allowed
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor.dropRefusal(c.from, c.to), c.reason) << c.reason;
    // The WUDC refusal replaces the result of a drop that was allowed a moment ago.
    tournament.wudcRules = true;
    EXPECT_EQ(editor.dropRefusal(teamPlace(0, 1), teamPlace(1, 3)),
              "Under WUDC rules teams are not exchanged by hand.");
}

TEST(DrawEditorTeams, ExchangeMovesThePullUpMarkOnlyBetweenEqualTeams) {
    struct Case {
        double unmarkedPoints;
        int unmarkedDebate;
        bool markMoves;
    };
    // The mark moves for 6 and for 5 points in the other debate; it stays for 7, and it stays when
    // both teams are in debate 0.
    for (const Case& c : {Case{6, 1, true}, Case{5, 1, true}, Case{7, 1, false}, Case{6, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.unmarkedPoints) + " points in debate " +
                     std::to_string(c.unmarkedDebate));
        Tournament tournament;
        drawRound(tournament, 2);
        Team& marked = *tournament.debates[0].teams[3];
        Team& unmarked = *tournament.debates[static_cast<std::size_t>(c.unmarkedDebate)].teams[0];
        marked.pulledUp = true;
        marked.rankPoints = 6;
        unmarked.rankPoints = c.unmarkedPoints;
        DrawEditor editor(tournament);
        editor.prepare();

        ASSERT_TRUE(editor.drop(teamPlace(0, 3), teamPlace(c.unmarkedDebate, 0)));
        EXPECT_EQ(tournament.debates[0].teams[3], &unmarked);
        EXPECT_EQ(unmarked.currentPosition, 3);
        EXPECT_EQ(marked.currentPosition, 0);
        EXPECT_EQ(unmarked.pulledUp, c.markMoves);
        EXPECT_EQ(marked.pulledUp, !c.markMoves);
        // Column 4 is position 3 of debate 0, now holding the unmarked team.
        EXPECT_EQ(editor.grid()[0][4].text,
                  "t" + std::to_string(c.unmarkedDebate) + "0 (" + formatRankPoints(c.unmarkedPoints) + ")");
    }
}

TEST(DrawEditorTeams, AutomaticReassignmentAllocatesAfterAnExchange) {
    Tournament tournament;
    drawRound(tournament, 2, 2);
    // Break figures plus two relevant debates for the automatic allocation to work with.
    tournament.roundsDone = 1;
    tournament.breakRounds = 5;
    tournament.breakpointEstimate = 1;
    tournament.debates[0].teams[0]->home[0].assignUtf8("North");
    const int judge = seat(tournament, 9, 1, 0, "North");
    seat(tournament, 9, 0, 0);
    DrawEditor editor(tournament);
    editor.automaticAdjudicators = true;
    editor.prepare();

    // The North team moves into the North judge's debate: the allocation takes the judge elsewhere.
    ASSERT_TRUE(editor.drop(teamPlace(0, 0), teamPlace(1, 0)));
    EXPECT_EQ(tournament.adjudicator(judge).assignedDebate, &tournament.debates[0]);
}

TEST(DrawEditorTeamsAndVenues, PopupsReplaceAndDragExchanges) {
    Tournament tournament;
    drawRound(tournament, 2);
    Team* bench = tournament.addTeam("bench", "c", "d");
    bench->active = false;
    // The active count is lowered by hand to match the inactive bench team.
    --tournament.activeTeamCount;
    tournament.setVenue(2, "Annex", true);
    // Counts the Annex, a special-needs venue, so it is offered as a free venue.
    tournament.venueCount = 3;
    DrawEditor editor(tournament);
    editor.prepare();

    const Popup teamMenu = editor.popup(teamPlace(0, 2));
    // Members first, a separator at 2, "Replace by:" at 3 and the one inactive team after it.
    ASSERT_EQ(teamMenu.entries.size(), 5u);
    EXPECT_EQ(teamMenu.entries[0].text, "Members: a, b");
    EXPECT_TRUE(teamMenu.entries[2].separator);
    EXPECT_EQ(teamMenu.entries[3].text, "Replace by:");
    Team* replaced = tournament.debates[0].teams[2];
    ASSERT_TRUE(editor.choose(teamMenu, entryIndex(teamMenu, "bench")));
    EXPECT_EQ(tournament.debates[0].teams[2], bench);
    EXPECT_TRUE(bench->active);
    EXPECT_EQ(bench->currentPosition, 2);
    EXPECT_FALSE(replaced->active);
    EXPECT_EQ(replaced->currentPosition, -1);
    // The active count goes back to 8: bench in, the replaced team out.
    EXPECT_EQ(tournament.activeTeamCount, 8);
    EXPECT_EQ(editor.grid()[0][3].text, "bench (0)");

    const Popup venueMenu = editor.popup(editor.gridPlace(1, kVenueColumn));
    // A disabled header plus the one free venue.
    ASSERT_EQ(venueMenu.entries.size(), 2u);
    EXPECT_FALSE(venueMenu.entries[0].enabled);
    Venue* old = tournament.debates[1].venue;
    ASSERT_TRUE(editor.choose(venueMenu, entryIndex(venueMenu, "[SN] Annex")));
    EXPECT_EQ(tournament.debates[1].venue, &tournament.venues[2]);
    EXPECT_EQ(tournament.venues[2].debate, &tournament.debates[1]);
    EXPECT_TRUE(tournament.venues[2].selected);
    EXPECT_EQ(old->debate, nullptr);
    EXPECT_FALSE(old->selected);

    // Dragging one venue onto another exchanges the venues of debates 0 and 1.
    ASSERT_TRUE(editor.drop(editor.gridPlace(0, kVenueColumn), editor.gridPlace(1, kVenueColumn)));
    EXPECT_EQ(tournament.debates[0].venue, &tournament.venues[2]);
    EXPECT_EQ(tournament.venues[0].debate, &tournament.debates[1]);
    EXPECT_EQ(tournament.venues[2].debate, &tournament.debates[0]);
    EXPECT_EQ(editor.grid()[0][kVenueColumn].text, "[SN] Annex");
    EXPECT_FALSE(editor.canDrop(editor.gridPlace(0, kVenueColumn), editor.gridPlace(0, kVenueColumn)));
}

TEST(DrawEditorOk, RefusesAnEmptyMotionAndWritesNothing) {
    OpenFixture open;
    const std::string before = open.folder.read("Data/debates4-main.dat");
    DrawEditor editor(open.tournament);
    editor.prepare();
    EXPECT_EQ(editor.motion, "This House would ban zoos");
    // With an empty motion, confirm refuses with an alert, and neither the debates file nor the
    // tournament's motion changes.
    editor.motion.clear();

    EXPECT_FALSE(editor.confirm(open.prompter));
    ASSERT_EQ(open.prompter.messages.size(), 1u);
    EXPECT_EQ(open.prompter.messages[0].title, kAlertTitle);
    EXPECT_EQ(open.prompter.messages[0].text, "Please enter a motion first.");
    EXPECT_EQ(open.folder.read("Data/debates4-main.dat"), before);
    EXPECT_EQ(open.tournament.motion, "This House would ban zoos");
}

TEST(DrawEditorOk, WritesTheSettingsAndTheFiveRoundFilesInOrder) {
    // The settings file and the five round files that confirm writes.
    const std::vector<std::string> files = {"three-rounds.trm",          teamsPath(4, "main"),
                                            adjudicatorsPath(4, "main"), venuesPath(4, "main"),
                                            debatesPath(4, "main"),      debatesExportPath(4, "main")};
    // Blocking each file in turn: it is asked about, and as the files land together, none is written.
    for (std::size_t blocked = 0; blocked < files.size(); ++blocked) {
        SCOPED_TRACE(files[blocked]);
        OpenFixture open;
        for (const std::string& file : files)
            std::filesystem::remove(open.folder.file(file));
        // A directory at the blocked path makes its write fail with "Is a directory".
        std::filesystem::create_directory(open.folder.file(files[blocked]));
        DrawEditor editor(open.tournament);
        editor.prepare();
        editor.motion = "This House would ban cars";

        EXPECT_FALSE(editor.confirm(open.prompter));
        // The settings file is named by the tournament's file name, the others by their path in
        // the folder.
        const std::string shown = blocked == 0 ? open.tournament.fileName : files[blocked];
        EXPECT_EQ(open.prompter.texts(),
                  std::vector<std::string>{"Could not write '" + shown +
                                           "' - maybe it is opened in another application?\nIs a directory"});
        // None of the other files may exist, so a single failure writes nothing at all.
        for (std::size_t other = 0; other < files.size(); ++other)
            if (other != blocked) {
                EXPECT_FALSE(open.folder.exists(files[other])) << files[other];
            }
    }
    OpenFixture open;
    DrawEditor editor(open.tournament);
    editor.prepare();
    editor.motion = "This House would ban cars";
    EXPECT_TRUE(editor.confirm(open.prompter));
    // The debates file begins with "2 0 " followed by the new motion.
    EXPECT_EQ(open.folder.read("Data/debates4-main.dat").substr(0, 30), "2 0 This House would ban cars\r");
}

} // namespace
} // namespace palavrine
