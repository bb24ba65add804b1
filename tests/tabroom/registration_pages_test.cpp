/*
 * Tests publishRegistrationPages, which writes the teams, adjudicators and institutions overview
 * pages into the Registration folder. A mask chooses which pages to write, and each written file
 * must equal its generator's output. A failed write asks Retry or Cancel for each page.
 * SmallTournament supplies a temporary folder holding one two-speaker team.
 */
#include "tabroom/registration_pages.h"

#include "model/tournament.h"
#include "publish/overview_pages.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/write_retry.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

struct SmallTournament {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    SmallTournament() {
        tournament.folder = folder.path();
        tournament.teamSize = 2;
        tournament.addTeam("Alpha", "Ann", "Al");
    }
};

TEST(RegistrationPages, CreatesTheFolderAndWritesThePagesAsked) {
    SmallTournament small;
    // The mask picks two pages, so the adjudicators overview is not written.
    ASSERT_TRUE(publishRegistrationPages(small.tournament, small.prompter, false,
                                         kTeamsOverviewPage | kInstitutionsPage));
    EXPECT_EQ(small.folder.read(kTeamsOverviewFile), teamsOverviewHtml(small.tournament));
    EXPECT_EQ(small.folder.read(kInstitutionsFile), institutionsPageHtml(small.tournament));
    EXPECT_FALSE(small.folder.exists(kAdjudicatorsOverviewFile));

    // Called without a mask and with nextRound true, it also writes the adjudicators overview,
    // asking nothing.
    ASSERT_TRUE(publishRegistrationPages(small.tournament, small.prompter, true));
    EXPECT_TRUE(small.folder.exists(kAdjudicatorsOverviewFile));
    EXPECT_TRUE(small.prompter.messages.empty());
}

TEST(RegistrationPages, AsksAboutEachPageThatCannotBeWrittenAndGoesOnAfterCancel) {
    for (const bool nextRound : {false, true}) {
        SCOPED_TRACE(nextRound);
        SmallTournament small;
        // A plain file named Registration makes every page write fail.
        small.folder.write("Registration", "a file where the folder belongs");
        small.prompter.answers = {true, false, false, false}; // Retry once, then Cancel each page

        // The first page's Retry fails again, then Cancel is given for each page. The call returns
        // false, but a Cancel moves on to the next page rather than stopping.
        EXPECT_FALSE(publishRegistrationPages(small.tournament, small.prompter, nextRound));

        // The teams question appears twice, before and after the failed Retry, and nextRound
        // switches every question to its next-round text.
        std::vector<std::string> expected =
            nextRound ? std::vector<std::string>{kNextTeamsOverviewRetry, kNextTeamsOverviewRetry,
                                                 kNextAdjudicatorsOverviewRetry, kNextInstitutionsRetry}
                      : std::vector<std::string>{kTeamsOverviewRetry, kTeamsOverviewRetry,
                                                 kAdjudicatorsOverviewRetry, kInstitutionsRetry};
        // The system's reason follows the question.
        for (std::string& text : expected)
            text += "\n'Registration' is not a folder";
        EXPECT_EQ(small.prompter.texts(), expected);
        EXPECT_EQ(small.prompter.messages[0].title, "Palavrine Alert");
    }
}

} // namespace
} // namespace palavrine
