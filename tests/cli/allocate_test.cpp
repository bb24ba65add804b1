/*
 * Tests the allocate command, and the panel allocation done when a round is drawn, by running
 * runCli in process on a copy of the three-rounds fixture. Each run is gathered by runArgs into
 * its exit status and both output streams. The tests then count names in the output with
 * occurrences and check the saved round file and which HTML pages exist. The assertions treat
 * status 0 as success, 1 as a refused command and 2 as a usage error.
 */
#include "cli.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace palavrine::cli {
namespace {

using test::TempFolder;

// Status starts at -1, so a run that never set it cannot pass as a success.
struct AllocateRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The input stream is empty, so any command that reads standard input meets end of file at once;
// both outputs are read only after runCli returns.
AllocateRun runArgs(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in;
    AllocateRun result;
    result.status = runCli(args, out, err, in);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// Counts overlapping matches as well, because each search resumes one character after the last hit
// rather than after the whole part; for example, "aaa" holds "aa" twice.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CliAllocateTest, AllocatesTheDrawnRoundAgainAndSavesIt) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    const AllocateRun first = runArgs({"allocate", path, "--seed", "5"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    // Exactly two newlines: the allocation is printed as two lines.
    EXPECT_EQ(occurrences(first.out, "\n"), 2u);
    // Each of the four judges must appear exactly once, so no judge is dropped or placed twice.
    for (const char* judge : {"Quinn Adler", "Rosa Brennan", "Sami Castro", "Tess Doran"})
        EXPECT_EQ(occurrences(first.out, judge), 1u) << judge;
    const std::string saved = folder.read("Data/debates4-main.dat");
    // Only the first 30 bytes are fixed, up to the carriage return after the motion; the rest of
    // the file depends on the allocation.
    EXPECT_EQ(saved.substr(0, 30), "2 0 This House would ban zoos\r");
    // As "Assign adjudicators": the debates page shows the new panels; no other page changes.
    EXPECT_TRUE(folder.exists("Round 4 - main/Debates In Round 4.html"));
    // No Round 3 folder is created, which shows that pages of earlier rounds are not rebuilt.
    EXPECT_FALSE(folder.exists("Round 3 - main"));

    // The saved round reads back to the same allocation with the same seed.
    const AllocateRun again = runArgs({"allocate", path, "--seed", "5"});
    ASSERT_EQ(again.status, 0) << again.err;
    // The same seed gives byte-identical output and leaves the saved file unchanged, so the
    // allocation depends only on the seed and the saved round.
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(folder.read("Data/debates4-main.dat"), saved);
    // Without --seed the result may vary, so only the status is checked.
    EXPECT_EQ(runArgs({"allocate", path, "--allow-local-adjudication"}).status, 0);
}

TEST(CliAllocateTest, DrawingARoundAllocatesItsPanels) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    // Both passes draw in the same folder, so the second draw replaces the first; each must still
    // place all four judges once.
    for (bool allowLocal : {false, true}) {
        std::vector<std::string> args = {"draw",   path, "--motion", "This House would ban zoos",
                                         "--seed", "3"};
        if (allowLocal)
            args.push_back("--allow-local-adjudication");
        const AllocateRun drawn = runArgs(args);
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        for (const char* judge : {"Quinn Adler", "Rosa Brennan", "Sami Castro", "Tess Doran"})
            EXPECT_EQ(occurrences(drawn.out, judge), 1u) << judge;
    }
}

TEST(CliAllocateTest, RefusesAnUndrawnRoundAndABadSeed) {
    TempFolder folder;
    const std::string path = folder.file("Fresh.trm");
    ASSERT_EQ(runArgs({"new", path}).status, 0);
    const AllocateRun undrawn = runArgs({"allocate", path, "--seed", "1"});
    EXPECT_EQ(undrawn.status, 1);
    // A new tournament has only an undrawn round 1, so allocating is refused with status 1 and the
    // branch named in the message.
    EXPECT_EQ(undrawn.err, "palavrine-cli allocate: round 1 of branch 'main' has not been drawn\n");

    // 4294967296 is one past the largest unsigned 32-bit value, so it is rejected as a usage error
    // with status 2.
    const AllocateRun badSeed = runArgs({"allocate", path, "--seed", "4294967296"});
    EXPECT_EQ(badSeed.status, 2);
    EXPECT_NE(badSeed.err.find("--seed takes a whole number from 0 to 4294967295"), std::string::npos);
}

} // namespace
} // namespace palavrine::cli
