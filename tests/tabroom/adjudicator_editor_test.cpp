/*
 * Tests the adjudicator editor that sits over a Tournament built in memory. They cover the rows,
 * cells and ranked columns it shows, the next-round counters, field edits with their byte limits
 * and name clashes, sorting, Enter-key movement, the institution and attribute choices, team
 * conflicts, and drops on ranked columns that change an adjudicator's class and panel. Where the
 * editor may show a message, a ScriptedPrompter records the message so the test can check its
 * text.
 */
#include "tabroom/adjudicator_editor.h"

#include "model/tournament.h"
#include "support/drawn_round.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::ScriptedPrompter;

// Sets only the name, class and id, so each test fixes its ids itself instead of relying on the
// tournament's counter.
Adjudicator& addJudge(Tournament& tournament, const std::string& name, int adjudicatorClass, int32_t id) {
    Adjudicator& judge = *tournament.addAdjudicator();
    judge.name.assignUtf8(name);
    judge.adjudicatorClass = adjudicatorClass;
    judge.id = id;
    return judge;
}

// Gathers one column's text from every row in display order, so a sort can be checked as a whole
// list.
std::vector<std::string> column(const AdjudicatorEditor& editor, int named) {
    std::vector<std::string> texts;
    for (int row = 0; row < editor.rowCount(); ++row)
        texts.push_back(editor.cellText(row, named));
    return texts;
}

TEST(AdjudicatorEditor, AddsUnnamedWithAnIdAboveEveryIdInUseAndRefusesThe513th) {
    Tournament tournament;
    // -1 leaves the estimate of relevant debates unknown; the counters test shows this case as
    // "n/a".
    tournament.relevantDebates = -1;
    ScriptedPrompter prompter;
    AdjudicatorEditor editor(tournament);
    ASSERT_TRUE(editor.addAdjudicator(prompter));
    EXPECT_EQ(column(editor, kNamedNameColumn), std::vector<std::string>{"unnamed"});
    EXPECT_EQ(editor.cellText(0, kNamedInstitutionsColumn), "unnamed_a");
    // A new adjudicator gets class 5, which places it in ranked column 4, headed "Rlv Panel B
    // (5)", and counts it as a relevant panelist.
    EXPECT_EQ(editor.cellText(0, kNamedRankingColumn), "5");
    EXPECT_EQ(editor.rankedHeader(4), "Rlv Panel B (5)");
    EXPECT_EQ(editor.rankedAdjudicator(0, 4), 0);
    EXPECT_EQ(editor.counters().relevantAdjudicators, "0 Chairs, 1 Panelists");
    EXPECT_EQ(editor.selectedRow(), 0);

    // A counter behind the ids of the list (a file written elsewhere) never hands out one in use.
    tournament.adjudicator(0).id = 40;
    // The counter is set below an id already in use. The new id is one above the highest id in
    // use, 40 + 1 = 41, not 3.
    tournament.nextAdjudicatorId = 3;
    ASSERT_TRUE(editor.addAdjudicator(prompter));
    EXPECT_EQ(tournament.adjudicator(1).id, 41);

    // The list is filled up to kMaxAdjudicators through the tournament, not the editor. Adding
    // through the editor must then fail, leave the count at the limit and show
    // kTooManyAdjudicators exactly once.
    while (tournament.adjudicatorCount() < kMaxAdjudicators)
        tournament.addAdjudicator();
    editor.prepare();
    EXPECT_FALSE(editor.addAdjudicator(prompter));
    EXPECT_EQ(tournament.adjudicatorCount(), kMaxAdjudicators);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kTooManyAdjudicators});
}

TEST(AdjudicatorEditor, CountsPoolsAndDebatesForTheNextRound) {
    Tournament tournament;
    // The pool has one judge for each class from 9 down to 0, plus a second class-5 judge. The
    // counts below cover 3 + 3 + 1 + 2 = 9 of these 11 judges, so two fall in neither pool.
    for (int adjudicatorClass : {9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 0})
        addJudge(tournament, "J" + std::to_string(tournament.adjudicatorCount()), adjudicatorClass,
                 tournament.adjudicatorCount());
    // In these cases the no-break debates are the active teams' debates less the relevant ones,
    // floored at zero. 40 teams give 10 debates, so 4 relevant debates leave 6. 42 teams still
    // give 10 debates. 12 relevant debates leave 0, not -2.
    const struct {
        int relevant;
        int activeTeams;
        const char* relevantText;
        const char* noBreakText;
    } cases[] = {
        {-1, 40, "n/a relevant debates", "n/a no-break debates"},
        {10, 42, "10 relevant debates", "0 no-break debates"},
        {4, 40, "4 relevant debates", "6 no-break debates"},
        {12, 40, "12 relevant debates", "0 no-break debates"}, // teams deactivated since the estimate
    };
    for (const auto& entry : cases) {
        tournament.relevantDebates = entry.relevant;
        tournament.activeTeamCount = entry.activeTeams;
        const NextRoundCounters counters = AdjudicatorEditor(tournament).counters();
        EXPECT_EQ(counters.relevantAdjudicators, "3 Chairs, 3 Panelists");
        EXPECT_EQ(counters.noBreakAdjudicators, "1 Chairs, 2 Panelists");
        EXPECT_EQ(counters.relevantDebates, entry.relevantText);
        EXPECT_EQ(counters.noBreakDebates, entry.noBreakText);
    }
}

TEST(AdjudicatorEditor, NamesAreStoredAsTypedExceptEmptyOrOverlongAndClashesAreRefusedAtOk) {
    Tournament tournament;
    addJudge(tournament, "Ann Lee", 5, 0);
    addJudge(tournament, "Bo Yu", 5, 1);
    AdjudicatorEditor editor(tournament);
    editor.select(1);

    // An empty name stays in the edit field only; the stored name is kept, and the edit still
    // counts as accepted.
    EXPECT_TRUE(editor.editField(EditField::Name, ""));
    EXPECT_EQ(tournament.adjudicator(1).name, "Bo Yu");
    EXPECT_EQ(editor.nameField(), "");
    // Multi-byte text counts in bytes: 64 two-byte letters are one byte too many, and nothing is cut.
    std::string longName;
    // This makes 128 bytes. The same limit refuses the first institution field too.
    for (int i = 0; i < 64; ++i)
        longName += "\xc3\xa9";
    EXPECT_FALSE(editor.editField(EditField::Name, longName));
    EXPECT_FALSE(editor.editField(EditField::Institution1, longName));
    // A line break in a name is also refused. None of the refused edits reaches the stored name.
    EXPECT_FALSE(editor.editField(EditField::Name, "Bo\nYu"));
    EXPECT_EQ(tournament.adjudicator(1).name, "Bo Yu");

    // A duplicate name is accepted while typing. Both rows are marked as clashing, and only
    // confirm refuses, with one alert naming the clashing name.
    EXPECT_TRUE(editor.editField(EditField::Name, "Ann Lee"));
    EXPECT_TRUE(editor.rowClashes(0));
    EXPECT_TRUE(editor.rowClashes(1));
    ScriptedPrompter prompter;
    EXPECT_FALSE(editor.confirm(prompter));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{nameClashMessage("Ann Lee")});
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");

    // One extra letter is enough to clear the clash for both rows, and confirm then succeeds.
    EXPECT_TRUE(editor.editField(EditField::Name, "Ann Leed"));
    EXPECT_FALSE(editor.rowClashes(0));
    EXPECT_TRUE(editor.confirm(prompter));
}

TEST(AdjudicatorEditor, SortsByTheClickedColumnWithTheSelectionKept) {
    Tournament tournament;
    // The mixed case and the missing institution are deliberate. Sorting by institution gives Abe
    // (none), Bea ("alpha"), carla ("Zeta"), so the comparison ignores case and an empty
    // institution comes first.
    addJudge(tournament, "carla", 3, 0).home[0].assignUtf8("Zeta");
    addJudge(tournament, "Bea", 7, 1).home[0].assignUtf8("alpha");
    addJudge(tournament, "Abe", 3, 2).special = true;
    AdjudicatorEditor editor(tournament);
    editor.select(0);
    const struct {
        int column;
        std::vector<std::string> names;
    } cases[] = {
        {kNamedNameColumn, {"Abe", "Bea", "carla"}},
        {kNamedRankingColumn, {"Bea", "Abe", "carla"}}, // highest first, equal classes keep their order
        {kNamedNumberColumn, {"Bea", "Abe", "carla"}},  // imposes no order
        {kNamedInstitutionsColumn, {"Abe", "Bea", "carla"}},
        {kNamedSpecialColumn, {"Bea", "carla", "Abe"}},
    };
    // All cases run in turn on one editor, so each sort starts from the order the previous one
    // left. The ranking sort keeps Abe ahead of carla from the name sort. The special sort keeps
    // Bea before carla from the institution sort and puts the special Abe last.
    for (const auto& entry : cases) {
        editor.sortBy(entry.column);
        EXPECT_EQ(column(editor, kNamedNameColumn), entry.names) << entry.column;
        // The selection follows the adjudicator, not the row position: carla stays selected while
        // her row moves.
        EXPECT_EQ(editor.nameField(), "carla");
        EXPECT_EQ(editor.cellText(editor.selectedRow(), kNamedNameColumn), "carla");
    }
    // The number column shows display positions, so it reads 1 to 3 whatever the order.
    EXPECT_EQ(column(editor, kNamedNumberColumn), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(AdjudicatorEditor, EnterWalksTheFieldsAndAddsAnAdjudicatorAfterTheLastRow) {
    Tournament tournament;
    addJudge(tournament, "Ann", 5, 0);
    addJudge(tournament, "Bo", 5, 1);
    ScriptedPrompter prompter;
    AdjudicatorEditor editor(tournament);
    editor.select(0);
    // Enter moves focus from one field to the next in the row: name to first institution, third
    // institution to fourth.
    EXPECT_EQ(editor.enter(EditField::Name, prompter).focus, EditField::Institution1);
    EXPECT_EQ(editor.enter(EditField::Institution3, prompter).focus, EditField::Institution4);
    // Without advanced mode the fourth institution leads to the next adjudicator.
    EnterStep step = editor.enter(EditField::Institution4, prompter);
    EXPECT_EQ(step.focus, EditField::Name);
    EXPECT_TRUE(step.selectionChanged);
    EXPECT_EQ(editor.nameField(), "Bo");
    // On the last row the same key adds an adjudicator called "unnamed" as row 2 and selects it.
    step = editor.enter(EditField::Institution4, prompter);
    EXPECT_EQ(editor.rowCount(), 3);
    EXPECT_EQ(editor.selectedRow(), 2);
    EXPECT_EQ(editor.nameField(), "unnamed");

    // In advanced mode the four attribute fields follow the institutions. Enter on the fourth
    // attribute of row 0 moves to row 1 without adding an adjudicator.
    editor.setAdvancedMode(true);
    EXPECT_EQ(editor.enter(EditField::Institution4, prompter).focus, EditField::Attribute1);
    editor.select(0);
    step = editor.enter(EditField::Attribute4, prompter);
    EXPECT_EQ(editor.selectedRow(), 1);
    EXPECT_EQ(editor.rowCount(), 3);
}

TEST(AdjudicatorEditor, TypedInstitutionsAndAttributesJoinTheChoicesWhenLeft) {
    Tournament tournament;
    tournament.teamSize = 2;
    tournament.addTeam("Falcon", "A", "B")->home[0].assignUtf8("University A");
    addJudge(tournament, "Ann", 5, 0).home[0].assignUtf8("Northfield");
    ScriptedPrompter prompter;
    AdjudicatorEditor editor(tournament);
    // The choices merge the institutions of teams and adjudicators into one sorted list.
    EXPECT_EQ(editor.institutionChoices(), (std::vector<std::string>{"Northfield", "University A"}));
    editor.select(0);
    // Typed text does not join the choices yet; the list stays at two entries until Enter leaves
    // the field.
    ASSERT_TRUE(editor.editField(EditField::Institution2, "Eastbrook"));
    EXPECT_EQ(editor.institutionChoices().size(), 2u);
    editor.enter(EditField::Institution2, prompter);
    EXPECT_EQ(editor.institutionChoices(),
              (std::vector<std::string>{"Eastbrook", "Northfield", "University A"}));
    // leaveField does the same for attributes. Each attribute slot keeps its own list, so slot 1
    // gains "Spanish" and slot 0 stays empty.
    ASSERT_TRUE(editor.editField(EditField::Attribute2, "Spanish"));
    EXPECT_TRUE(editor.leaveField(EditField::Attribute2));
    EXPECT_EQ(editor.attributeChoices(1), std::vector<std::string>{"Spanish"});
    EXPECT_TRUE(editor.attributeChoices(0).empty());
    // The institutions cell joins the filled slots with "/", with no separators added for the two
    // empty slots.
    EXPECT_EQ(editor.cellText(0, kNamedInstitutionsColumn), "Northfield/Eastbrook");
    EXPECT_EQ(editor.cellText(0, kNamedAttributesColumn), "Spanish");
}

TEST(AdjudicatorEditor, TeamConflictsNameTeamsAndForgetTeamsThatAreGone) {
    Tournament tournament;
    tournament.teamSize = 2;
    tournament.addTeam("Zebra", "A", "B")->ident = 7;
    tournament.addTeam("Falcon", "C", "D")->ident = 8;
    Adjudicator& judge = addJudge(tournament, "Ann", 5, 0);
    // Conflicts hold team idents, with -1 for none. 99 matches no team.
    judge.teamconflict = {7, 99, -1, -1};
    AdjudicatorEditor editor(tournament);
    // "(none)" comes first, then the team names sorted, so Falcon is choice 1 and Zebra (ident 7)
    // is choice 2.
    EXPECT_EQ(editor.teamConflictChoices(), (std::vector<std::string>{"(none)", "Falcon", "Zebra"}));
    editor.select(0);
    // teamConflictChoice takes a slot and returns the index of its choice. The unmatched 99 shows
    // as choice 0 and by now is also -1 in the adjudicator itself.
    EXPECT_EQ(editor.teamConflictChoice(0), 2);
    EXPECT_EQ(editor.teamConflictChoice(1), 0);
    EXPECT_EQ(judge.teamconflict[1], -1);
    // The arguments are slot, then choice. Slot 2 takes choice 1, Falcon's ident 8, and slot 0
    // takes "(none)", which clears Zebra to -1.
    editor.chooseTeamConflict(2, 1);
    editor.chooseTeamConflict(0, 0);
    EXPECT_EQ(judge.teamconflict, (std::array<int32_t, 4>{-1, -1, 8, -1}));
    // Not while the name field is empty.
    ASSERT_TRUE(editor.editField(EditField::Name, ""));
    // While the name is empty, both the conflict choice and the special flag are ignored.
    editor.chooseTeamConflict(3, 2);
    editor.setSpecial(true);
    EXPECT_EQ(judge.teamconflict[3], -1);
    EXPECT_FALSE(judge.special);
}

TEST(AdjudicatorEditor, ClassZeroTakesAnAdjudicatorOffItsPanelAndRemovalClosesThePanel) {
    Tournament tournament;
    test::drawRound(tournament, 2); // per debate: "Wing d" at 1, "Chair d" at 0
    // drawRound adds the wing before the chair, so index 0 is "Wing 1" and index 1 is "Chair 1".
    tournament.adjudicator(0).adjudicatorClass = 5;
    tournament.adjudicator(1).adjudicatorClass = 8;
    Adjudicator& chairOne = tournament.adjudicator(1);
    Adjudicator& wingOne = tournament.adjudicator(0);
    AdjudicatorEditor editor(tournament);

    // Ranked column c stands for class 9 - c here: column 2 gives 7 and column 9 gives 0, matching
    // "Rlv Panel B (5)" at column 4.
    ASSERT_TRUE(editor.dropOnRankedColumn(chairOne.id, 2)); // "Rlv Chair B (7)": only the class changes
    EXPECT_EQ(chairOne.adjudicatorClass, 7);
    EXPECT_EQ(chairOne.assignedDebate, &tournament.debates[0]);
    ASSERT_TRUE(editor.dropOnRankedColumn(chairOne.id, 9)); // "inactive (0)"
    EXPECT_EQ(chairOne.adjudicatorClass, 0);
    EXPECT_EQ(chairOne.assignedDebate, nullptr);
    EXPECT_EQ(chairOne.panelPosition, -1);
    EXPECT_EQ(wingOne.panelPosition, 0); // the panel closed up: the wing chairs now
    // The first entry of the inactive column is adjudicator 1, the chair just moved there.
    EXPECT_EQ(editor.rankedAdjudicator(0, 9), 1);
    // An id that matches no adjudicator is refused.
    EXPECT_FALSE(editor.dropOnRankedColumn(999, 0));

    // Removal is registration work: refused once a round is completed, allowed before.
    editor.select(editor.rowOfAdjudicator(tournament.adjudicator(3).id)); // "Chair 2"
    // drawRound left roundsDone at 3, so removal stays disabled until it is set back to 0.
    EXPECT_FALSE(editor.removeEnabled());
    tournament.roundsDone = 0;
    // Removing "Chair 2", the last adjudicator, closes its panel as class 0 did: "Wing 2" moves to
    // position 0, and the selection is cleared because no row follows.
    ASSERT_TRUE(editor.removeSelected());
    EXPECT_EQ(tournament.adjudicatorCount(), 3);
    EXPECT_EQ(tournament.adjudicator(2).name, "Wing 2");
    EXPECT_EQ(tournament.adjudicator(2).panelPosition, 0);
    EXPECT_EQ(editor.selectedRow(), -1);  // it was the last row
    EXPECT_FALSE(editor.importOffered()); // drawn
}

} // namespace
} // namespace palavrine
