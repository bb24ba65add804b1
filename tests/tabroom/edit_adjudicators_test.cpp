/*
 * Tests editAdjudicators, which takes the adjudicator editor's window as a callable that returns
 * whether OK was pressed. The checks run before that callable and the writes after it. Each test
 * starts from the opened fixture tournament. A cancelled window must leave memory and files as
 * they were. OK must write the adjudicators file, the round's panels, the settings file, the pages
 * and the round documents. A list that was not read whole, or a failed write, ends the run with a
 * message; the named commands that change adjudicators from outside the window return a
 * CommandOutcome with done and a reason.
 */
#include "tabroom/edit_adjudicators.h"

#include "fixture_tournament.h"
#include "publish/rtf_documents.h"
#include "tabroom/adjudicator_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace palavrine {
namespace {

using test::OpenFixture;

// The fixture carries the ballot and overview templates, so the round's documents can be written.
using EditFixture = OpenFixture;

// The window turns on advanced mode and renames the first adjudicator, then reports Cancel. The
// round is read again from its files, so the old name returns, adjudAttribs stays off, and nothing
// is written, not even the Registration folder.
TEST(EditAdjudicators, CancelReadsTheRoundAgainAndPutsBackTheAdvancedMode) {
    EditFixture fixture;
    const std::string before = fixture.folder.read("Data/adjudicators4-main.xml");
    const auto outcome = editAdjudicators(fixture.tournament, fixture.prompter, [&] {
        AdjudicatorEditor editor(fixture.tournament);
        editor.setAdvancedMode(true);
        editor.select(0);
        EXPECT_TRUE(editor.editField(EditField::Name, "Renamed"));
        return false;
    });
    EXPECT_EQ(outcome, EditAdjudicatorsOutcome::Cancelled);
    EXPECT_EQ(fixture.tournament.adjudicator(0).name, "Quinn Adler");
    EXPECT_FALSE(fixture.tournament.adjudAttribs);
    EXPECT_EQ(fixture.folder.read("Data/adjudicators4-main.xml"), before);
    EXPECT_FALSE(fixture.folder.exists("Registration"));
}

TEST(EditAdjudicators, OkWritesTheAdjudicatorsThePanelsThePagesAndTheDocuments) {
    EditFixture fixture;
    const auto outcome = editAdjudicators(fixture.tournament, fixture.prompter, [&] {
        AdjudicatorEditor editor(fixture.tournament);
        editor.setAdvancedMode(true);
        // The drop has to succeed for the later checks on the files to mean anything.
        EXPECT_TRUE(editor.dropOnRankedColumn(3, 9)); // Tess Doran inactive: off her panel
        return true;
    });
    EXPECT_EQ(outcome, EditAdjudicatorsOutcome::Saved);
    EXPECT_TRUE(fixture.prompter.messages.empty());
    const std::string adjudicators = fixture.folder.read("Data/adjudicators4-main.xml");
    // After the drop she is stored with class 0.
    EXPECT_NE(adjudicators.find("name=\"Tess Doran\" class=\"0\""), std::string::npos);
    // Her panel line must be gone from the round's debates file.
    EXPECT_EQ(fixture.folder.read("Data/debates4-main.dat").find("\r\n3 1"), std::string::npos);
    // Advanced mode is stored in the settings file as adjudAttribs.
    EXPECT_NE(fixture.folder.read("three-rounds.trm").find("adjudAttribs"), std::string::npos);
    for (const char* written :
         {"Registration/Adjudicators overview.html", "Registration/Institutions and People.html",
          "Round 4 - main/Ballot sheets 4.rtf", "Round 4 - main/Round overview 4.rtf"})
        EXPECT_TRUE(fixture.folder.exists(written)) << written;
    // The teams page is not rewritten by an adjudicator edit; only the adjudicator and shared
    // registration pages are.
    EXPECT_FALSE(fixture.folder.exists("Registration/Teams overview.html"));

    // Read back, the inactive adjudicator stays off the panel.
    Tournament reopened;
    // Reopening from disk shows the panel change and the mode were stored, not only held in
    // memory.
    ASSERT_TRUE(openTournament(reopened, fixture.folder.file("three-rounds.trm"), fixture.prompter));
    EXPECT_EQ(reopened.findAdjudicator(3)->assignedDebate, nullptr);
    EXPECT_TRUE(reopened.adjudAttribs);
}

TEST(EditAdjudicators, RefusesToOpenOnAdjudicatorsThatDidNotReadWholeAndStopsAtACancelledWrite) {
    EditFixture fixture;
    // A list marked as not read whole must be refused before the window opens; the callable sets
    // shown only if it runs.
    fixture.tournament.adjudicatorsLoaded = false;
    bool shown = false;
    EXPECT_EQ(editAdjudicators(fixture.tournament, fixture.prompter, [&] { return shown = true; }),
              EditAdjudicatorsOutcome::Refused);
    EXPECT_FALSE(shown);
    EXPECT_EQ(fixture.prompter.texts(),
              std::vector<std::string>{unreadAdjudicatorsMessage(fixture.tournament)});
    EXPECT_EQ(fixture.prompter.messages[0].title, "Palavrine Error");

    fixture.tournament.adjudicatorsLoaded = true;
    fixture.prompter.messages.clear();
    // Putting a directory where the adjudicators file was makes its write fail; with no scripted
    // answer the run ends after one question as NotSaved.
    std::filesystem::remove(fixture.folder.file("Data/adjudicators4-main.xml"));
    std::filesystem::create_directory(fixture.folder.file("Data/adjudicators4-main.xml"));
    EXPECT_EQ(editAdjudicators(fixture.tournament, fixture.prompter, [] { return true; }),
              EditAdjudicatorsOutcome::NotSaved);
    EXPECT_EQ(
        fixture.prompter.texts(),
        std::vector<std::string>{"Could not write 'Data/adjudicators4-main.xml' - maybe it is opened in "
                                 "another application?\nIs a directory"});
    // The failed write stops the run before any page is written.
    EXPECT_FALSE(fixture.folder.exists("Registration"));
}

TEST(EditAdjudicators, NamedChangesFollowTheEditorsRules) {
    EditFixture fixture;
    Tournament& tournament = fixture.tournament;
    const struct {
        CommandOutcome outcome;
        const char* reason;
    } refusals[] = {
        {addAdjudicatorNamed(tournament, "Quinn Adler", "X", 5),
         "an adjudicator named 'Quinn Adler' is registered already"},
        {addAdjudicatorNamed(tournament, "  ", "X", 5), "the name of an adjudicator must not be empty"},
        {addAdjudicatorNamed(tournament, "Ann", "X", 10), "the class must be a whole number from 0 to 9"},
        {setAdjudicatorClassNamed(tournament, "Nobody", 3), "there is no adjudicator named 'Nobody'"},
        {addTeamConflictNamed(tournament, "Quinn Adler", "No team"), "there is no team named 'No team'"},
        {removeAdjudicatorNamed(tournament, "Quinn Adler"),
         "adjudicators can be removed only before the first round is completed"},
    };
    // Each refusal leaves done false, and afterwards the tournament still holds the fixture's four
    // adjudicators.
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(refusal.outcome.done);
        EXPECT_EQ(refusal.outcome.reason, refusal.reason);
    }
    EXPECT_EQ(tournament.adjudicatorCount(), 4);

    ASSERT_TRUE(addAdjudicatorNamed(tournament, "Ann Lee", "Northfield", 7).done);
    const Adjudicator& added = *tournament.adjudicators.back();
    // With four adjudicators already present, the new one gets id 4.
    EXPECT_EQ(added.id, 4);
    EXPECT_EQ(added.home[0], "Northfield");
    EXPECT_EQ(added.adjudicatorClass, 7);
    ASSERT_TRUE(addTeamConflictNamed(tournament, "Ann Lee", tournament.team(0).name.view()).done);
    // Adding the same conflict a second time still leaves one entry: the team's ident once, then
    // -1 in each empty slot.
    ASSERT_TRUE(addTeamConflictNamed(tournament, "Ann Lee", tournament.team(0).name.view()).done);
    EXPECT_EQ(added.teamconflict, (std::array<int32_t, 4>{tournament.team(0).ident, -1, -1, -1}));
    ASSERT_TRUE(markSpecialNeedsNamed(tournament, "Ann Lee").done);
    EXPECT_TRUE(added.special);
    // The list text is tab separated with a header row; its first 51 characters reach from the
    // header into the first row, which is numbered from 1.
    EXPECT_EQ(adjudicatorListText(AdjudicatorEditor(tournament)).substr(0, 51),
              "#\tName\tInstitution(s)\tSN\tRanking\tAttributes\n1\tQuinn");
}

} // namespace
} // namespace palavrine
