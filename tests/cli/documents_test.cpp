/*
 * Tests the documents, slides and history commands on the three-rounds fixture, whose round 4 is
 * drawn. Each test builds a DrawnFixture, a fresh copy of that fixture, and runs commands on it in
 * process through runCommand. The tests check the text inside the written RTF files and their
 * rewriting after a draw change. They also check the failure when a template is missing, slides
 * made from a template copied from the build folder, and that history leaves the Data folder's
 * file list unchanged.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// The fixture's round 4 is drawn: Heron, Albatross, Crane, Fulmar in Room A; Grebe, Dunlin, Egret,
// Bittern in Room B. Its templates are small hand-written RTF files.
struct DrawnFixture {
    TempFolder folder;
    std::string path;
    // The folder member is constructed before this body runs, so the fixture is copied into a
    // folder that already exists.
    DrawnFixture() {
        folder.copyFixture("three-rounds");
        path = folder.file("three-rounds.trm");
    }
};

// Returns only the sorted names of the entries directly in Data, not their contents or subfolders.
std::vector<std::string> dataFiles(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("Data")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CliDocumentsTest, BallotsAndOverviewFollowTheDraw) {
    DrawnFixture fixture;
    const CommandRun written = runCommand({"documents", fixture.path});
    ASSERT_EQ(written.status, 0) << written.err;
    // The written files are listed one per line, relative to the tournament folder.
    EXPECT_EQ(written.out, "Round 4 - main/Ballot sheets 4.rtf\nRound 4 - main/Round overview 4.rtf\n");
    const std::string ballots = fixture.folder.read("Round 4 - main/Ballot sheets 4.rtf");
    // In the C++ literal, "\\par" is the RTF paragraph break between the venue and the motion.
    EXPECT_TRUE(contains(ballots, "Venue: Room A\\par Motion: This House would ban zoos"));
    EXPECT_TRUE(contains(ballots, "OG Heron (Hal Hart, Hana Holt)"));
    EXPECT_TRUE(contains(fixture.folder.read("Round 4 - main/Round overview 4.rtf"),
                         "Room A: Heron, Albatross, Crane, Fulmar"));

    // A command that changes the draw writes them again.
    ASSERT_EQ(runCommand({"swap-venues", fixture.path, "Room A", "Room B"}).status, 0);
    EXPECT_TRUE(contains(fixture.folder.read("Round 4 - main/Round overview 4.rtf"),
                         "Room B: Heron, Albatross, Crane, Fulmar"));

    // Without its template the overview cannot be written; the terminal cannot retry.
    std::filesystem::remove(fixture.folder.file("round overview.rtf"));
    const CommandRun missing = runCommand({"documents", fixture.path});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "Palavrine Alert: Could not write next round's Ballot/overview RTFs - maybe one is "
              "opened in another application?\n  -> Cancel\n");
}

TEST(CliDocumentsTest, SlidesAreMadeFromTheTemplate) {
    DrawnFixture fixture;
    // The fixture has no slide template, so the first run fails with status 1.
    const CommandRun missing = runCommand({"slides", fixture.path});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "'round presentation template.pptx' could not be found"))
        << missing.err;

    // PALAVRINE_BIN_DIR is joined to the rest of the path by string-literal concatenation.
    std::filesystem::copy_file(PALAVRINE_BIN_DIR "/resources/round presentation template.pptx",
                               fixture.folder.file("round presentation template.pptx"));
    const CommandRun made = runCommand({"slides", fixture.path});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Round 4 - main/Round 4.pptx\n");
    EXPECT_EQ(made.err,
              "Palavrine Status: A Powerpoint(TM) presentation was created in the next round's folder.\n");
    EXPECT_TRUE(fixture.folder.exists("Round 4 - main/Round 4.pptx"));
}

TEST(CliDocumentsTest, HistoryListsTheTeamsDebatesAndLeavesTheFilesAlone) {
    DrawnFixture fixture;
    // Only the file names in Data are compared, so this shows that history adds or removes no
    // files there.
    const std::vector<std::string> before = dataFiles(fixture.folder);
    // Ibis debated in round 2 only, from no rank points to 2.
    const CommandRun shown = runCommand({"history", fixture.path, "Ibis"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("----> Round 2\n", 0), 0u) << shown.out;
    EXPECT_FALSE(contains(shown.out, "----> Round 1") || contains(shown.out, "----> Round 3"));
    EXPECT_TRUE(contains(shown.out, "Ibis (rk 0), 2 rank points:\n  Ivo Ingram, "));
    EXPECT_EQ(dataFiles(fixture.folder), before);

    // An unknown team name fails with status 1 and a message naming it.
    const CommandRun unknown = runCommand({"history", fixture.path, "Kestrel"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "palavrine-cli history: no team is named 'Kestrel'\n");
}

} // namespace
} // namespace palavrine::cli
