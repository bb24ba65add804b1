/*
 * Exercises the tab and publish commands on the "three-rounds" fixture, calling runCli directly
 * with string streams instead of runCommand. runOn puts the fixture's .trm path right after the
 * command word and collects the status and both outputs. The tab tests compare the exact team and
 * speaker tables and check that reading a tab writes no pages. The publish tests check which round
 * and registration pages are written, and that a blocked page or a round that cannot be rebuilt
 * gives status 1 while the other pages are still written.
 */
#include "cli.h"

#include "support/temp_folder.h"
#include "tabroom/write_retry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace palavrine::cli {
namespace {

using test::TempFolder;

struct Outcome {
    // -1 marks an outcome whose status was never set by runCli.
    int status = -1;
    std::string out;
    std::string err;
};

Outcome runOn(const TempFolder& folder, std::vector<std::string> args) {
    // The path goes at index 1, so args must hold at least the command word.
    args.insert(args.begin() + 1, folder.file("three-rounds.trm"));
    std::ostringstream out;
    std::ostringstream err;
    // Standard input is empty; neither command reads it here.
    std::istringstream in;
    Outcome outcome;
    outcome.status = runCli(args, out, err, in);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

struct Fixture {
    TempFolder folder;
    Fixture() { folder.copyFixture("three-rounds"); }
};

TEST(CliTabTest, PrintsTheTeamTabAfterTheLastFinishedRound) {
    Fixture fixture;
    const Outcome teams = runOn(fixture.folder, {"tab", "teams"});
    ASSERT_EQ(teams.status, 0) << teams.err;
    // Teams are ordered by total rank, then total speaker points: Crane (4, 441) is before Heron
    // (4, 299), and Egret (3, 438) is before Bittern (3, 428). A round a team sat out shows zeros.
    EXPECT_EQ(teams.out,
              "Position\tName\tTotal rank\tTotal speaker\t# Pull-ups\tSpeaker R1\tSpeaker R2\tSpeaker R3\t"
              "Rank R1\tRank R2\tRank R3\n"
              "1\tAlbatross\t8\t467\t0\t155\t159\t153\t3\t3\t2\n"
              "2\tFulmar\t7\t462\t0\t157\t147\t158\t3\t1\t3\n"
              "3\tCrane\t4\t441\t1\t149\t152\t140\t2\t2\t0\n"
              "4\tHeron\t4\t299\t0\t145\t0\t154\t1\t0\t3\n"
              "5\tEgret\t3\t438\t2\t151\t141\t146\t2\t0\t1\n"
              "6\tBittern\t3\t428\t0\t143\t137\t148\t1\t0\t2\n"
              "7\tIbis\t2\t146\t0\t0\t146\t0\t0\t2\t0\n"
              "8\tDunlin\t1\t418\t0\t139\t141\t138\t0\t1\t0\n"
              "9\tGrebe\t1\t282\t1\t138\t0\t144\t0\t0\t1\n");
    // Reading the tab writes nothing.
    EXPECT_FALSE(fixture.folder.exists("Round 1 - main"));
}

TEST(CliTabTest, PrintsTheSpeakerTabWithPointAverages) {
    Fixture fixture;
    const Outcome speakers = runOn(fixture.folder, {"tab", "speakers"});
    ASSERT_EQ(speakers.status, 0) << speakers.err;
    // Speakers tied on total points share a position: Amos Ashby and Fay Fisher both have 232. The
    // average is total over rounds spoken, so 235/3 = 78.33, and Hal Hart's 73+78 = 151 over two
    // rounds gives 75.50.
    EXPECT_EQ(speakers.out.substr(0, speakers.out.find("4\tFinn")),
              "Position\tName\tTeam\tTotal points\tAverage\tRound 1\tRound 2\tRound 3\n"
              "1\tAda Albers\tAlbatross\t235\t78.33\t78\t80\t77\n"
              "2\tAmos Ashby\tAlbatross\t232\t77.33\t77\t79\t76\n"
              "2\tFay Fisher\tFulmar\t232\t77.33\t79\t74\t79\n");
    // Heron's speakers sat out round 2, which does not count for their average.
    EXPECT_NE(speakers.out.find("13\tHal Hart\tHeron\t151\t75.50\t73\t0\t78\n"), std::string::npos);

    const Outcome wrong = runOn(fixture.folder, {"tab", "judges"});
    // A tab kind other than teams or speakers is a usage error, status 2.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("expected 'teams' or 'speakers'"), std::string::npos);
}

TEST(CliPublishTest, WritesEveryRoundPageAndTheRegistrationPages) {
    Fixture fixture;
    const Outcome published = runOn(fixture.folder, {"publish"});
    ASSERT_EQ(published.status, 0) << published.err;
    // Round 4 of the fixture is drawn, so it gets pages too, alongside the three completed rounds.
    for (int round = 1; round <= 4; ++round) {
        const std::string folder = "Round " + std::to_string(round) + " - main/";
        EXPECT_TRUE(
            fixture.folder.exists(folder + "Team Tab After Round " + std::to_string(round) + ".html"));
        EXPECT_TRUE(fixture.folder.exists(folder + "Debates In Round " + std::to_string(round) + ".html"));
    }
    EXPECT_TRUE(fixture.folder.exists("Registration/Teams overview.html"));
    EXPECT_TRUE(fixture.folder.exists("Registration/Adjudicators overview.html"));
    EXPECT_TRUE(fixture.folder.exists("Registration/Institutions and People.html"));
}

TEST(CliPublishTest, FailsWhenARegistrationPageCannotBeWritten) {
    Fixture fixture;
    // A file named Registration stops the folder of that name from being created.
    fixture.folder.write("Registration", "a file where the folder belongs");
    const Outcome published = runOn(fixture.folder, {"publish"});
    EXPECT_EQ(published.status, 1);
    // Both retry messages appear, so a failed registration page does not stop the attempt at the
    // next one.
    EXPECT_NE(published.err.find(kTeamsOverviewRetry), std::string::npos) << published.err;
    EXPECT_NE(published.err.find(kInstitutionsRetry), std::string::npos);
    // The round pages do not depend on the registration folder.
    EXPECT_TRUE(fixture.folder.exists("Round 3 - main/Statistics After Round 3.html"));
}

TEST(CliPublishTest, FailsWhenTheRoundPagesCannotBeRebuilt) {
    // Opened at round 3, the branch goes on to round 4, whose rebuild needs round 3's results.
    Fixture unreadable;
    const std::string settings = unreadable.folder.read("three-rounds.trm");
    // roundsdone is cut back to 2, and whatever lies between it and the branch line is dropped.
    unreadable.folder.write("three-rounds.trm", settings.substr(0, settings.find("roundsdone")) +
                                                    "roundsdone = 2\r\n" +
                                                    settings.substr(settings.find("branch")));
    // Without round 3's debates file, the round-4 pages cannot be rebuilt.
    std::filesystem::remove(unreadable.folder.file("Data/debates3-main.dat"));
    const Outcome broken = runOn(unreadable.folder, {"publish"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("palavrine-cli publish: the round pages could not be rebuilt: "
                              "'Data/debates3-main.dat' could not be read\n"),
              std::string::npos)
        << broken.err;
    // Registration pages are written even though the round pages failed.
    EXPECT_TRUE(unreadable.folder.exists("Registration/Teams overview.html"));

    // A page that cannot be written is named; the others are written all the same.
    Fixture blocked;
    // A folder at this page's path blocks that one file only.
    std::filesystem::create_directories(blocked.folder.file("Round 2 - main/Team Tab After Round 2.html"));
    const Outcome skipped = runOn(blocked.folder, {"publish"});
    EXPECT_EQ(skipped.status, 1);
    // The error names only the blocked page, while pages of the same round and of later rounds are
    // still written.
    EXPECT_EQ(skipped.err,
              "palavrine-cli publish: could not write 'Round 2 - main/Team Tab After Round 2.html'\n");
    EXPECT_TRUE(blocked.folder.exists("Round 2 - main/Speaker Tab After Round 2.html"));
    EXPECT_TRUE(blocked.folder.exists("Round 4 - main/Debates In Round 4.html"));
}

} // namespace
} // namespace palavrine::cli
