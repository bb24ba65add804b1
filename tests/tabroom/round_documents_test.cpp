/*
 * Tests the two kinds of round documents made for a drawn round: the ballot and overview RTF
 * files, whose write failure asks Retry or Cancel, and slides built from a template copied from
 * the build's resources.
 */
#include "tabroom/round_documents.h"

#include "publish/rtf_documents.h"
#include "support/drawn_round.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace palavrine {
namespace {

using test::ScriptedPrompter;

TEST(RoundDocuments, AskToRetryUntilWrittenOrCancelled) {
    test::TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    test::drawRound(tournament, 2);
    folder.write(kBallotTemplate, "{\\rtf1 \\par #v}");
    ScriptedPrompter prompter;
    // One Retry answer means the question is asked twice before the cancel. The ballot file
    // written before the failure is kept.
    prompter.answers = {true};
    // The overview template is missing: Retry once, then Cancel.
    EXPECT_FALSE(publishRoundDocuments(tournament, prompter));
    const std::string question =
        "Could not write next round's Ballot/overview RTFs - maybe one is opened in another application?";
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_TRUE(folder.exists("Round 4 - main/Ballot sheets 4.rtf"));
}

TEST(RoundDocuments, SlidesReportTheirPresentation) {
    test::TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    test::drawRound(tournament, 3);
    std::filesystem::copy_file(PALAVRINE_BIN_DIR "/resources/round presentation template.pptx",
                               folder.file("round presentation template.pptx"));
    ScriptedPrompter prompter;
    // On success a single status message reports the slides, and they are saved in the next
    // round's folder.
    EXPECT_TRUE(makeRoundSlides(tournament, prompter, {}));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                    "A Powerpoint(TM) presentation was created in the next round's folder."});
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Status");
    EXPECT_TRUE(folder.exists("Round 4 - main/Round 4.pptx"));
}

} // namespace
} // namespace palavrine
