// What an import reports and keeps: warnings with line numbers, lists that name a record twice,
// identities of matched and renamed records, and the review's ways of taking a difference back.
#include "model/tournament.h"
#include "registration/data_import.h"
#include "registration/import_review.h"
#include "registration/import_text.h"
#include "support/open_round.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenRound;
using Texts = std::vector<std::string>;

TEST(ImportWarningsTest, CutFieldsUnreadClassesAndRepeatedNamesNameTheirLine) {
    const std::string longName = std::string(60, 'n') + "\xE9\xE9\xE9"; // 63 bytes before, 66 in UTF-8
    struct Case {
        bool teams;
        std::string text;
        Texts warnings;
        std::string duplicate;
    } cases[] = {
        {true,
         "\nA\t" + std::string(64, 's') + "\n" + longName + "\n",
         {"Line 2: the first speaker of 'A' was cut to 63 bytes: '" + std::string(63, 's') + "'.",
          "Line 3: the name was cut to 63 bytes: '" + std::string(60, 'n') + "\xC3\xA9'."},
         ""},
        // Names that differ only beyond the field's end are one team once stored.
        {true, std::string(63, 'x') + "1\n\n" + std::string(63, 'x') + "2\n", {}, ""},
        {true, "Alpha\nBeta\n\nAlpha\tA\n", {}, "Line 4: the team 'Alpha' appears twice in the list."},
        {false,
         "Ada\tU\tV\tx\nBen\tU\t7\nCy\tU\tV\t12\n",
         {"Line 1: the class 'x' of 'Ada' could not be read; it is taken as 0.",
          "Line 3: the class '12' of 'Cy' could not be read; it is taken as 9."},
         ""},
        {false,
         "Ada\nBen\nAda\t" + std::string(130, 'h') + "\n",
         {"Line 3: the institution of 'Ada' was cut to 127 bytes: '" + std::string(127, 'h') + "'."},
         "Line 3: the adjudicator 'Ada' appears twice in the list."},
    };
    cases[1].warnings = {"Line 1: the name was cut to 63 bytes: '" + std::string(63, 'x') + "'.",
                         "Line 3: the name was cut to 63 bytes: '" + std::string(63, 'x') + "'."};
    cases[1].duplicate = "Line 3: the team '" + std::string(63, 'x') + "' appears twice in the list.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag picks the team or the adjudicator converter; both return an ImportConversion
        // with warnings and a duplicate message.
        const ImportConversion conversion =
            c.teams ? convertTeamText(c.text) : convertAdjudicatorText(c.text);
        EXPECT_EQ(conversion.warnings, c.warnings);
        EXPECT_EQ(conversion.duplicate, c.duplicate);
    }
}

TEST(ImportWarningsTest, UnicodeTextIsTakenAsItIs) {
    const ImportConversion conversion = convertTeamText("\xE6\x9D\xB1\xE4\xBA\xAC\n", ImportEncoding::Utf8);
    EXPECT_NE(conversion.xml.find("name=\"\xE6\x9D\xB1\xE4\xBA\xAC\""), std::string::npos);
    EXPECT_EQ(conversion.lineNumbers, std::vector<int>{1});
}

// A duplicate stops importTeamText before anything is saved: the prompter gets only the duplicate
// message, and Data/teams.$$$, which a successful import leaves behind, is not created.
TEST(ImportWarningsTest, AListNamingATeamTwiceIsRefusedBeforeAnythingIsWritten) {
    OpenRound round;
    Tournament imported;
    EXPECT_FALSE(importTeamText(round.tournament, imported, "Alpha\nAlpha\n", round.prompter));
    EXPECT_EQ(round.prompter.texts(), Texts{"Line 2: the team 'Alpha' appears twice in the list."});
    EXPECT_FALSE(round.folder.exists("Data/teams.$$$"));
}

// A registered field: Alpha (ident 4, a second institution) and Gone (ident 9, named in a conflict).
struct Registered {
    Tournament current;
    // The converted list that keepIdentities and ImportReview edit in place; the tests read their
    // effects from here.
    Tournament imported;

    // Setting nextTeamId before each addTeam fixes the idents 4 and 9. The judge's conflict with
    // 12, its attribute and its third institution are what a text line cannot give, so later tests
    // can see them carried over.
    Registered() {
        current.teamSize = imported.teamSize = 2;
        current.nextTeamId = 4;
        Team* alpha = current.addTeam("Alpha", "Ann", "Bob");
        alpha->home[0].assignUtf8("Uni");
        alpha->home[1].assignUtf8("Second");
        current.nextTeamId = 9;
        current.addTeam("Gone", "Gil", "Guy")->home[0].assignUtf8("Uni");
        Adjudicator* judge = current.addAdjudicator();
        judge->name.assignUtf8("Judge");
        judge->teamconflict[0] = 12; // a team removed earlier
        judge->attrib[0].assignUtf8("chair");
        judge->home[2].assignUtf8("Third");
    }
    // Every imported team gets home 'Uni', so it differs from its registered twin only where a
    // test means it to.
    Team* importTeam(const char* name, const char* first, const char* second) {
        Team* team = imported.addTeam(name, first, second);
        team->home[0].assignUtf8("Uni");
        return team;
    }
};

// The pair maps current ident 9 to imported team 2, so the renamed team keeps 9; Alpha is matched
// by name and keeps 4 and its second institution. The new team takes one above the highest ident
// anywhere, 12 from the judge's conflict, giving 13.
TEST(ImportIdentityTest, MatchedAndRenamedTeamsKeepTheirIdentsAndNewOnesGoAboveEveryOneInUse) {
    Registered field;
    field.importTeam("New", "N", "M");              // ident 0 in the import
    field.importTeam("Alpha", "Ann", "Bob");        // 1
    field.importTeam("Gone Renamed", "Gil", "Guy"); // 2
    keepIdentities(field.current, field.imported, {{9, 2}});
    EXPECT_EQ(field.imported.team(0).ident, 13); // above the conflict's 12, not 10
    EXPECT_EQ(field.imported.team(1).ident, 4);
    EXPECT_EQ(field.imported.team(1).home[1].view(), "Second");
    EXPECT_EQ(field.imported.team(2).ident, 9);
}

// Matching is by name: 'Judge' keeps id 0 and the conflict, attribute and third institution the
// text could not carry, while the newcomer takes the next id, 1.
TEST(ImportIdentityTest, MatchedAdjudicatorsKeepWhatTheTextCannotCarry) {
    Registered field;
    Adjudicator* added = field.imported.addAdjudicator();
    added->name.assignUtf8("Newcomer");
    Adjudicator* same = field.imported.addAdjudicator();
    same->name.assignUtf8("Judge");
    keepIdentities(field.current, field.imported, {});
    EXPECT_EQ(same->id, 0);
    EXPECT_EQ(same->teamconflict[0], 12);
    EXPECT_EQ(same->attrib[0].view(), "chair");
    EXPECT_EQ(same->home[2].view(), "Third");
    EXPECT_EQ(added->id, 1);
}

// Rows past the end of a shorter column give empty text and are skipped, so the result is that
// column's entries in row order.
std::vector<std::string> cells(const ImportReview& review, ImportColumn column) {
    std::vector<std::string> texts;
    for (int row = 0; row < review.rowCount(); ++row)
        if (std::string text = review.cellText(column, row); !text.empty())
            texts.push_back(text);
    return texts;
}

// Each row index is read from the columns as they stand after the previous takeBack. Taking back
// the removal appends Gone with its speakers as imported team 2, and taking back the addition
// drops Delta, leaving two teams and no differences.
TEST(ImportReviewTest, TakingBackEachKindOfDifference) {
    Registered field;
    field.importTeam("Alpha", "Ann", "Bert"); // a changed speaker
    field.importTeam("Delta", "D", "E");      // added; "Gone" is removed
    ImportReview review(field.current, field.imported, ImportKind::Teams);
    EXPECT_EQ(cells(review, ImportColumn::Changed), Texts{"Alpha"});
    EXPECT_EQ(review.takeBackText(ImportColumn::Removed, 0), "Cancel removal - Gone");
    EXPECT_EQ(review.takeBackText(ImportColumn::Unchanged, 0), "");

    ASSERT_TRUE(review.takeBack(ImportColumn::Changed, 0));
    EXPECT_EQ(cells(review, ImportColumn::Unchanged), Texts{"Alpha"});
    EXPECT_EQ(field.imported.team(0).members[1].name.view(), "Bob");
    ASSERT_TRUE(review.takeBack(ImportColumn::Removed, 0));
    EXPECT_EQ(cells(review, ImportColumn::Unchanged), (Texts{"Alpha", "Gone"}));
    EXPECT_EQ(field.imported.team(2).members[0].name.view(), "Gil");
    ASSERT_TRUE(review.takeBack(ImportColumn::Added, 0));
    EXPECT_EQ(field.imported.teamCount(), 2);
    EXPECT_FALSE(review.comparison().hasDifferences());
}

// Gamma has Gone's speakers, so once dropped on it the pair differs only by name and leaves both
// Added and Removed. Taking back its changes restores Gone's record whole, name included, and ends
// the rename.
TEST(ImportReviewTest, AnAddedItemDroppedOnARemovedOneIsARenameUntilItsChangesAreTakenBack) {
    Registered field;
    field.importTeam("Alpha", "Ann", "Bob");
    field.importTeam("Gamma", "Gil", "Guy");
    ImportReview review(field.current, field.imported, ImportKind::Teams);
    ASSERT_TRUE(review.dropAddedOnRemoved(0, 0));
    EXPECT_EQ(cells(review, ImportColumn::Changed), Texts{"Gamma (was Gone)"});
    EXPECT_TRUE(cells(review, ImportColumn::Added).empty());
    EXPECT_TRUE(cells(review, ImportColumn::Removed).empty());
    ASSERT_EQ(review.renamed().size(), 1u);
    EXPECT_EQ(review.renamed()[0].currentIdent, 9);

    EXPECT_EQ(review.takeBackText(ImportColumn::Changed, 0), "Cancel changes - Gamma");
    ASSERT_TRUE(review.takeBack(ImportColumn::Changed, 0));
    EXPECT_EQ(cells(review, ImportColumn::Unchanged), (Texts{"Alpha", "Gone"}));
    EXPECT_TRUE(review.renamed().empty());
}

} // namespace
} // namespace palavrine
