/*
 * Exercises the results command, which reads round 4's results for the "three-rounds" fixture from
 * a file, from standard input or from a seeded random generator. Each test uses a freshly copied
 * fixture, and `advanced` reports whether the settings file reached "roundsdone = 4", that is
 * whether the round was stored. The tests cover stored output files and pages, a page that cannot
 * be written, rank and point disagreements that --yes can or cannot override, and files that skip
 * or repeat a team. They also cover repeatable random results and the usage rules for choosing a
 * single source of results.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// Round 4 of the fixture: Room A seats Heron, Albatross, Crane, Fulmar; Room B Grebe, Dunlin, Egret,
// Bittern.
constexpr const char* kRoundFour = "Heron\t2\t75\t74\n"
                                   "Albatross\t1\t80\t79\n"
                                   "Crane\t3\t70\t70\n"
                                   "Fulmar\t4\t60\t61\n"
                                   "\n"
                                   "Grebe\t4\t65\t65\r\n"
                                   "Dunlin\t3\t70\t71\r\n"
                                   "Egret\t2\t72\t73\tsub\r\n"
                                   "Bittern\t1\t77\t78\r\n";

// Each test builds its own Fixture, so stored results never leak between tests.
struct Fixture {
    TempFolder folder;
    Fixture() { folder.copyFixture("three-rounds"); }
    std::string trm() const { return folder.file("three-rounds.trm"); }
    // The settings file reads "roundsdone = 4" only once round 4's results have been accepted.
    bool advanced() const { return contains(folder.read("three-rounds.trm"), "roundsdone = 4"); }
};

TEST(CliResultsTest, StoresTheRoundFromAFileAndAdvances) {
    Fixture fixture;
    fixture.folder.write("results.txt", kRoundFour);
    // kRoundFour mixes LF and CRLF endings, a blank line and a "sub" field, so this run shows all
    // of them are accepted.
    const CommandRun result = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Current position: preparing round #5 (main branch)\n");
    EXPECT_TRUE(fixture.advanced());
    const std::string debates = fixture.folder.read("Data/debates4-main.dat");
    // Room A is stored as four CRLF-ended lines in the order the results file lists the teams.
    EXPECT_TRUE(contains(debates, "7 2p 75 74\r\n0 3 80 79\r\n2 1 70 70\r\n5 0 60 61\r\n")) << debates;
    // Egret's "sub" field changes the form of its stored line.
    EXPECT_TRUE(contains(debates, "4 (2) 72 73\r\n")) << debates;
    EXPECT_TRUE(fixture.folder.exists("Data/teams5-main.xml"));
    EXPECT_TRUE(fixture.folder.exists("Round 4 - main/Team Tab After Round 4.html"));
}

TEST(CliResultsTest, APageThatCannotBeWrittenIsReportedButTheResultsStay) {
    Fixture fixture;
    fixture.folder.write("results.txt", kRoundFour);
    // A folder created where the page file belongs makes that single page write fail.
    std::filesystem::create_directories(fixture.folder.file("Round 4 - main/Team Tab After Round 4.html"));
    const CommandRun result = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt")});
    // The failed page is only reported: the status stays 0, the round is stored, and the other
    // pages are still written.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              "palavrine-cli results: could not write 'Round 4 - main/Team Tab After Round 4.html'\n");
    EXPECT_TRUE(fixture.advanced());
    EXPECT_TRUE(fixture.folder.exists("Round 4 - main/Speaker Tab After Round 4.html"));
}

TEST(CliResultsTest, DisagreeingRanksNeedYes) {
    Fixture fixture;
    std::string swapped = kRoundFour;
    // Heron, with 75+74 = 149 points, now ranks 3rd below Crane, with 70+70 = 140, so ranks and
    // points disagree in Room A. "Heron\t2" and "Crane\t3" are 7 characters each.
    swapped.replace(swapped.find("Heron\t2"), 7, "Heron\t3");
    swapped.replace(swapped.find("Crane\t3"), 7, "Crane\t2");
    fixture.folder.write("results.txt", swapped);

    const CommandRun refused = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, "Palavrine Alert: Ranking and speaker points don't agree in venue "
                                      "'Room A', accept?\n  -> Cancel"))
        << refused.err;
    EXPECT_FALSE(fixture.advanced());

    const CommandRun accepted =
        runCommand({"results", fixture.trm(), fixture.folder.file("results.txt"), "--yes"});
    EXPECT_EQ(accepted.status, 0) << accepted.err;
    EXPECT_TRUE(fixture.advanced());
}

TEST(CliResultsTest, RefusesAFileThatDoesNotCoverTheDrawOnceEach) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Cutting at "Bittern" drops that team's whole line, the last one in the text.
    const std::string withoutBittern =
        std::string(kRoundFour).substr(0, std::string(kRoundFour).find("Bittern"));
    const Case cases[] = {
        {withoutBittern, "results.txt: no result for the team 'Bittern'"},
        {std::string(kRoundFour) + "Heron\t2\t75\t74\n",
         "results.txt:10: the team 'Heron' appears a second time"},
        {std::string(kRoundFour) + "Ibis\t1\t75\t74\n",
         "results.txt:10: no team named 'Ibis' debates in this round"},
        {std::string(kRoundFour) + "Heron\t2\n", "results.txt:10: expected the team name, the rank and 2"},
        {withoutBittern + "Bittern\t1\t77\t78\tyes\n", "the last field is \"sub\" or nothing, not 'yes'"},
    };
    // Each case gets a fresh fixture, and every refusal must say nothing was stored and leave
    // roundsdone unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Fixture fixture;
        fixture.folder.write("results.txt", c.text);
        const CommandRun result = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt")});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(contains(result.err, c.message)) << result.err;
        EXPECT_TRUE(contains(result.err, "nothing was stored")) << result.err;
        EXPECT_FALSE(fixture.advanced());
    }
}

TEST(CliResultsTest, PointsOutOfRangeAndMissingRanksAreBlockedAsInTheWindow) {
    Fixture fixture;
    std::string text = kRoundFour;
    // "Fulmar\t4\t60" is 11 characters; 49 points is blocked even with --yes, and Fulmar is
    // reported as Room A's team 4.
    text.replace(text.find("Fulmar\t4\t60"), 11, "Fulmar\t4\t49");
    fixture.folder.write("results.txt", text);
    CommandRun result = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt"), "--yes"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "Palavrine Alert: Please check team 4, debater 1 in venue 'Room A.'"))
        << result.err;

    // A rank that is no integer counts as 4: two teams fourth and none first.
    text = kRoundFour;
    // "Bittern\t1" is 9 characters; with Grebe already 4th, Room B then has two fourths and no
    // first.
    text.replace(text.find("Bittern\t1"), 9, "Bittern\tfirst");
    fixture.folder.write("results.txt", text);
    result = runCommand({"results", fixture.trm(), fixture.folder.file("results.txt"), "--yes"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "Palavrine Alert: Please check the ranks in venue 'Room B'."))
        << result.err;
    EXPECT_FALSE(fixture.advanced());
}

TEST(CliResultsTest, RandomResultsFollowTheSeed) {
    Fixture first;
    Fixture second;
    // Both fixtures use seed 42, so their stored round files must match exactly.
    for (const Fixture* fixture : {&first, &second}) {
        const CommandRun result = runCommand({"results", fixture->trm(), "--random", "--seed", "42"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(fixture->advanced());
    }
    EXPECT_EQ(first.folder.read("Data/debates4-main.dat"), second.folder.read("Data/debates4-main.dat"));
    // No line of the random results may end in two zero points.
    EXPECT_FALSE(contains(first.folder.read("Data/debates4-main.dat"), " 0 0\r\n"));
}

TEST(CliResultsTest, UsageNeedsExactlyOneSourceOfResults) {
    Fixture fixture;
    // No source at all, a file together with --random, --seed without --random, and a negative
    // seed are all usage errors with status 2.
    EXPECT_EQ(runCommand({"results", fixture.trm()}).status, 2);
    EXPECT_EQ(runCommand({"results", fixture.trm(), "x.txt", "--random"}).status, 2);
    EXPECT_EQ(runCommand({"results", fixture.trm(), "x.txt", "--seed", "3"}).status, 2);
    EXPECT_EQ(runCommand({"results", fixture.trm(), "--random", "--seed", "-3"}).status, 2);
    const CommandRun help = runCommand({"results", "--help"});
    EXPECT_TRUE(
        contains(help.out, "Usage: palavrine-cli results PATH.trm [FILE] [--random] [--seed N] [--yes]"))
        << help.out;
}

} // namespace
} // namespace palavrine::cli
