/*
 * Checks the path of a tab-separated list into a Tournament. The converters turn each line into
 * the XML of the teams or adjudicators file, with defaults, flags and CR LF endings. The import
 * functions refuse a list when a round is drawn or completed or when it exceeds the team table;
 * otherwise they fill the imported Tournament, and the team import also leaves Data/teams.$$$. The
 * comparison then sorts records into unchanged, changed, removed and added. Expected XML is
 * compared byte for byte, so any change in the converters' layout or whitespace must be matched
 * here.
 */
#include "model/tournament.h"
#include "registration/data_import.h"
#include "registration/import_comparison.h"
#include "registration/import_text.h"
#include "store/adjudicators_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "support/open_round.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenRound;

// The blocks of a team the converter always writes, after the flags.
std::string fixedTeamLines(std::string_view first, std::string_view second) {
    // Zero rank and points, empty positions and adjuds, then one member block per speaker with
    // zero points and rounds, in the converter's indentation and CR LF endings.
    std::string lines = "    <rank>0</rank>\r\n    <points>0</points>\r\n    <positions></positions>\r\n"
                        "    <adjuds></adjuds>\r\n";
    for (std::string_view member : {first, second})
        lines += "    <member name=\"" + std::string(member) +
                 "\">\r\n      <points>0</points>\r\n      <rounds>0</rounds>\r\n    </member>\r\n";
    return lines;
}

TEST(ImportTextTest, TeamLinesBecomeTheTeamsLayoutWithDefaultsAndFlags) {
    // CR LF input, a Windows-1252 accent, an ampersand, a line without a name in between.
    const ImportConversion conversion = convertTeamText("Caf\xE9 & Co\tAnn\tBob\tUni A\ty\tY\tN\r\n"
                                                        "\tnobody\r\n"
                                                        "Solo\n");
    EXPECT_EQ(conversion.recordCount, 2);
    EXPECT_EQ(conversion.xml, "<?xml version='1.0' encoding='utf-8'?>\r\n"
                              "<round name=\"main\" parent=\"main\" knockout=\"no\" repeatless=\"0\">\r\n"
                              "  <team codepage=\"1252\" name=\"Caf\xC3\xA9 &amp; Co\" ident=\"0\">\r\n"
                              "    <home codepage=\"1252\">Uni A</home>\r\n"
                              "    <esl/>\r\n    <special/>\r\n    <inactive/>\r\n" +
                                  fixedTeamLines("Ann", "Bob") +
                                  "  </team>\r\n"
                                  "  <team codepage=\"1252\" name=\"Solo\" ident=\"1\">\r\n"
                                  "    <home codepage=\"1252\">unnamed team home</home>\r\n" +
                                  fixedTeamLines("unnamed speaker", "unnamed speaker") +
                                  "  </team>\r\n"
                                  "</round>\r\n");
}

// A number in the third field is the class; otherwise the third field is a second home and the
// class follows. The trailing y gives special. The blank line is skipped, and Cy alone gets class
// 5 and the default home.
TEST(ImportTextTest, AdjudicatorLinesTellClassFromSecondInstitution) {
    const ImportConversion conversion = convertAdjudicatorText("Ada\tUni A\t7\r\n"
                                                               "Ben\tUni A\tUni B\t3\ty\r\n"
                                                               "\r\n"
                                                               "Cy\n");
    EXPECT_EQ(conversion.recordCount, 3);
    EXPECT_EQ(conversion.xml, "<?xml version='1.0' encoding='utf-8'?>\r\n"
                              "<adjudicators>\r\n"
                              "  <adjud name=\"Ada\" class=\"7\" id=\"0\">\r\n"
                              "    <home>Uni A</home>\r\n"
                              "  </adjud>\r\n"
                              "  <adjud name=\"Ben\" class=\"3\" id=\"1\">\r\n"
                              "    <home>Uni A</home>\r\n"
                              "    <home>Uni B</home>\r\n"
                              "    <special/>\r\n"
                              "  </adjud>\r\n"
                              "  <adjud name=\"Cy\" class=\"5\" id=\"2\">\r\n"
                              "    <home>unnamed juror home</home>\r\n"
                              "  </adjud>\r\n"
                              "</adjudicators>\r\n");
}

// 129 bytes go in and 128 characters are kept, 127 letters and one accent, which as UTF-8 make the
// name 129 bytes.
TEST(ImportTextTest, FieldsAreCutTo128CharactersBeforeConversion) {
    // 127 plain letters and two accented ones: the cut keeps one accent, which then takes two bytes.
    const std::string name = std::string(127, 'a') + "\xE9\xE9";
    const std::string xml = convertTeamText(name + "\n").xml;
    EXPECT_NE(xml.find("name=\"" + std::string(127, 'a') + "\xC3\xA9\" ident=\"0\""), std::string::npos);
}

// Text after a further tab stays in the seventh field, which still begins with n and so marks the
// team inactive; 'yes' leaves the team active.
TEST(ImportTextTest, SeventhFieldRunsToTheEndOfTheLine) {
    EXPECT_NE(convertTeamText("T\ta\tb\th\t\t\tn\tmore\n").xml.find("<inactive/>"), std::string::npos);
    EXPECT_EQ(convertTeamText("T\ta\tb\th\t\t\tyes\n").xml.find("<inactive/>"), std::string::npos);
}

// The control byte becomes '?' in the written name.
TEST(ImportTextTest, ControlCharactersDoNotBreakTheFile) {
    const std::string xml = convertTeamText("Bad\x1A name\tA\n").xml;
    EXPECT_NE(xml.find("name=\"Bad? name\""), std::string::npos);
}

// The converter's XML is read back: Alone shows every default and is active with no flags, and
// Quiet's N leaves it inactive, so activeTeamCount is 1. Idents follow record order.
TEST(DataImportTest, ImportedTeamsCarryTheDefaultsAndFlagsThroughTheReader) {
    OpenRound round;
    Tournament imported;
    ASSERT_TRUE(importTeamText(round.tournament, imported, "Alone\nQuiet\tA\tB\tH\t\t\tN\n", round.prompter));
    ASSERT_EQ(imported.teamCount(), 2);
    const Team& alone = imported.team(0);
    EXPECT_EQ(alone.name.view(), "Alone");
    EXPECT_EQ(alone.members[0].name.view(), "unnamed speaker");
    EXPECT_EQ(alone.members[1].name.view(), "unnamed speaker");
    EXPECT_EQ(alone.home[0].view(), "unnamed team home");
    EXPECT_TRUE(alone.active);
    EXPECT_FALSE(alone.esl || alone.special);
    EXPECT_FALSE(imported.team(1).active);
    EXPECT_EQ(imported.team(1).ident, 1);
    EXPECT_EQ(imported.activeTeamCount, 1);
    EXPECT_TRUE(round.folder.exists("Data/teams.$$$"));
}

// Ada's single home leaves home[1] empty; Ben's second institution lands in home[1].
TEST(DataImportTest, ImportedAdjudicatorsKeepClassAndInstitutions) {
    OpenRound round;
    Tournament imported;
    ASSERT_TRUE(importAdjudicatorText(round.tournament, imported, "Ada\tUni A\t7\nBen\tUni A\tUni B\t3\n",
                                      round.prompter));
    ASSERT_EQ(imported.adjudicatorCount(), 2);
    EXPECT_EQ(imported.adjudicator(0).adjudicatorClass, 7);
    EXPECT_TRUE(imported.adjudicator(0).home[1].empty());
    EXPECT_EQ(imported.adjudicator(1).adjudicatorClass, 3);
    EXPECT_EQ(imported.adjudicator(1).home[0].view(), "Uni A");
    EXPECT_EQ(imported.adjudicator(1).home[1].view(), "Uni B");
}

// One created debate counts as a drawn round and roundsDone 1 as a completed one; either refuses
// with kImportNotAllowedText, and in the drawn case Data/teams.$$$ is not created.
TEST(DataImportTest, RefusedOnceARoundIsDrawnOrCompleted) {
    OpenRound drawn;
    drawn.tournament.createDebates(1);
    Tournament imported;
    EXPECT_FALSE(importTeamText(drawn.tournament, imported, "T\n", drawn.prompter));
    EXPECT_EQ(drawn.prompter.texts(), std::vector<std::string>{kImportNotAllowedText});
    EXPECT_FALSE(drawn.folder.exists("Data/teams.$$$"));

    OpenRound completed;
    completed.tournament.roundsDone = 1;
    EXPECT_FALSE(importAdjudicatorText(completed.tournament, imported, "A\n", completed.prompter));
    EXPECT_EQ(completed.prompter.texts(), std::vector<std::string>{kImportNotAllowedText});
}

// The loop writes kMaxTeams + 1 lines and the message names 513, so the table takes 512. Nothing
// is kept, not even the first 512 teams, and only one message is shown.
TEST(DataImportTest, MoreTeamsThanTheTableTakesAreRefusedWhole) {
    OpenRound round;
    std::string text;
    for (int i = 0; i <= kMaxTeams; ++i)
        text += "Team " + std::to_string(i) + "\n";
    Tournament imported;
    EXPECT_FALSE(importTeamText(round.tournament, imported, text, round.prompter));
    EXPECT_EQ(imported.teamCount(), 0);
    ASSERT_EQ(round.prompter.messages.size(), 1u);
    EXPECT_NE(round.prompter.messages[0].text.find("513 teams"), std::string::npos);
}

// Names of the compared items in the order a column lists them.
std::vector<std::string> names(const std::vector<ImportItem>& items) {
    std::vector<std::string> result;
    for (const ImportItem& item : items)
        result.push_back(item.name);
    return result;
}

using Names = std::vector<std::string>;

// Changed follows the current list's order, Speaker before Home, though the import lists Home
// first; changed[0] pairs current index 1 with imported index 2. Same stays unchanged although its
// esl flag differs.
TEST(ImportComparisonTest, TeamsFallIntoTheFourColumns) {
    Tournament current;
    Tournament imported;
    current.teamSize = imported.teamSize = 2;
    current.addTeam("Same", "A", "B");
    current.addTeam("Speaker", "A", "B");
    current.addTeam("Home", "A", "B");
    current.addTeam("Gone", "A", "B");
    imported.addTeam("New", "A", "B");
    imported.addTeam("Home", "A", "B")->home[0].assignUtf8("Elsewhere");
    imported.addTeam("Speaker", "A", "C");
    imported.addTeam("Same", "A", "B")->esl = true; // flags are not compared

    const ImportComparison comparison = compareTeams(current, imported);
    EXPECT_EQ(names(comparison.unchanged), Names{"Same"});
    EXPECT_EQ(names(comparison.changed), (Names{"Speaker", "Home"}));
    EXPECT_EQ(names(comparison.removed), Names{"Gone"});
    EXPECT_EQ(names(comparison.added), Names{"New"});
    EXPECT_EQ(comparison.changed[0].currentIndex, 1);
    EXPECT_EQ(comparison.changed[0].importedIndex, 2);
}

// Identical lists put every team in unchanged and report no differences.
TEST(ImportComparisonTest, TheSameListIsUnchangedThroughout) {
    Tournament current;
    Tournament imported;
    current.teamSize = imported.teamSize = 2;
    for (Tournament* t : {&current, &imported}) {
        t->addTeam("One", "A", "B");
        t->addTeam("Two", "C", "D");
    }
    const ImportComparison comparison = compareTeams(current, imported);
    EXPECT_EQ(names(comparison.unchanged), (Names{"One", "Two"}));
    EXPECT_FALSE(comparison.hasDifferences());
}

// Only Ben's class differs, so he is changed; Cy is missing from the import and Dee is new.
TEST(ImportComparisonTest, AdjudicatorsCompareInstitutionAndClass) {
    Tournament current;
    Tournament imported;
    for (auto [name, home, adjudicatorClass] : {std::tuple{"Ada", "U", 5}, {"Ben", "U", 5}, {"Cy", "U", 5}}) {
        Adjudicator* adjudicator = current.addAdjudicator();
        adjudicator->name.assignUtf8(name);
        adjudicator->home[0].assignUtf8(home);
        adjudicator->adjudicatorClass = adjudicatorClass;
    }
    for (auto [name, home, adjudicatorClass] :
         {std::tuple{"Ada", "U", 5}, {"Ben", "U", 6}, {"Dee", "U", 5}}) {
        Adjudicator* adjudicator = imported.addAdjudicator();
        adjudicator->name.assignUtf8(name);
        adjudicator->home[0].assignUtf8(home);
        adjudicator->adjudicatorClass = adjudicatorClass;
    }
    const ImportComparison comparison = compareAdjudicators(current, imported);
    EXPECT_EQ(names(comparison.unchanged), Names{"Ada"});
    EXPECT_EQ(names(comparison.changed), Names{"Ben"});
    EXPECT_EQ(names(comparison.removed), Names{"Cy"});
    EXPECT_EQ(names(comparison.added), Names{"Dee"});
}

// With no current team the before column is empty on every row; the seven rows run from Debater 1
// to Active, which shows No for an inactive team.
TEST(ImportComparisonTest, DetailsLeaveTheMissingSideEmpty) {
    Tournament imported;
    imported.teamSize = 2;
    Team* added = imported.addTeam("New", "Ann", "Bob");
    added->active = false;
    const std::vector<ImportDetail> details = teamImportDetails(nullptr, added);
    ASSERT_EQ(details.size(), 7u);
    EXPECT_EQ(details[0].property, "Debater 1");
    EXPECT_EQ(details[0].after, "Ann");
    EXPECT_EQ(details[6].property, "Active");
    EXPECT_EQ(details[6].after, "No");
    for (const ImportDetail& detail : details)
        EXPECT_EQ(detail.before, "");
}

} // namespace
} // namespace palavrine
