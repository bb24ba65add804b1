#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::runCommand;

// The fixture's round 4: Room A holds Heron (pulled up), Albatross, Crane, Fulmar judged by Quinn Adler and
// Rosa Brennan; Room B (special needs) Grebe, Dunlin, Egret, Bittern judged by Sami Castro and Tess Doran.
struct DrawnFixture {
    TempFolder folder;
    std::string path;

    explicit DrawnFixture(bool wudc = true) {
        folder.copyFixture("three-rounds");
        path = folder.file("three-rounds.trm");
        if (!wudc)
            folder.write("three-rounds.trm", folder.read("three-rounds.trm") + "noWUDC\r\n");
    }
};

TEST(CliDrawEditTest, SwapTeamsFollowsTheEditorsRules) {
    DrawnFixture wudc;
    const std::string before = wudc.folder.read("Data/debates4-main.dat");
    const CommandRun refused = runCommand({"swap-teams", wudc.path, "Heron", "Dunlin"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "palavrine-cli swap-teams: teams cannot be exchanged under WUDC rules\n");
    EXPECT_EQ(wudc.folder.read("Data/debates4-main.dat"), before);

    DrawnFixture open(false);
    EXPECT_EQ(runCommand({"swap-teams", open.path, "Heron", "Kestrel"}).err,
              "palavrine-cli swap-teams: no team is named 'Kestrel'\n");
    EXPECT_EQ(runCommand({"swap-teams", open.path, "Heron", "Ibis"}).err,
              "palavrine-cli swap-teams: 'Ibis' does not debate in this round\n");
    const CommandRun swapped = runCommand({"swap-teams", open.path, "Heron", "Dunlin"});
    ASSERT_EQ(swapped.status, 0) << swapped.err;
    // Dunlin has no more rank points than Heron: the pull-up mark stays with the higher debate.
    EXPECT_EQ(swapped.out.substr(0, swapped.out.find('\n')),
              "Room A\tDunlin^\tAlbatross\tCrane\tFulmar\tQuinn Adler\tRosa Brennan");
    EXPECT_NE(swapped.out.find("Room B\tGrebe\tHeron\tEgret\tBittern"), std::string::npos);
    EXPECT_EQ(runCommand({"show-draw", open.path}).out, swapped.out);
    // The pages of the branch are rebuilt as after the draw editor's OK.
    EXPECT_TRUE(open.folder.exists("Round 3 - main/Team Tab After Round 3.html"));
    EXPECT_TRUE(open.folder.exists("Round 4 - main/Positions Up To Round 4.html"));
}

TEST(CliDrawEditTest, MoveAdjudicatorJoinsByClassAndMindsCollisions) {
    DrawnFixture fixture;
    EXPECT_EQ(runCommand({"move-adjudicator", fixture.path, "Rosa Brennan"}).status, 2);
    // Room B has Bittern of Southgate, Rosa Brennan's institution.
    const CommandRun refused =
        runCommand({"move-adjudicator", fixture.path, "Rosa Brennan", "--to", "Room B"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "palavrine-cli move-adjudicator: 'Rosa Brennan' is in conflict with a team in 'Room "
              "B'; --allow-collisions places the adjudicator there anyway\n");
    EXPECT_EQ(runCommand({"move-adjudicator", fixture.path, "Rosa Brennan", "--to", "Room C"}).err,
              "palavrine-cli move-adjudicator: no venue is named 'Room C'\n");

    const CommandRun moved = runCommand(
        {"move-adjudicator", fixture.path, "Rosa Brennan", "--to", "Room B", "--allow-collisions"});
    ASSERT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out, "Room A\tHeron^\tAlbatross\tCrane\tFulmar\tQuinn Adler\n"
                         "Room B\tGrebe\tDunlin\tEgret\tBittern\tRosa Brennan\tSami Castro\tTess Doran\n");
}

TEST(CliDrawEditTest, SwapVenuesExchangesOrMovesToAnUnusedVenue) {
    DrawnFixture fixture;
    const CommandRun swapped = runCommand({"swap-venues", fixture.path, "Room A", "Room B"});
    ASSERT_EQ(swapped.status, 0) << swapped.err;
    EXPECT_EQ(swapped.out.substr(0, 14), "Room B\tHeron^\t");
    EXPECT_NE(swapped.out.find("\nRoom A\tGrebe\t"), std::string::npos);
    EXPECT_TRUE(fixture.folder.exists("Round 4 - main/Debates In Round 4.html"));

    // A page that cannot be written is reported, but the change is saved and the command succeeds.
    std::filesystem::remove(fixture.folder.file("Round 4 - main/Debates In Round 4.html"));
    std::filesystem::create_directories(fixture.folder.file("Round 4 - main/Debates In Round 4.html"));
    const CommandRun back = runCommand({"swap-venues", fixture.path, "Room A", "Room B"});
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.err,
              "palavrine-cli swap-venues: could not write 'Round 4 - main/Debates In Round 4.html'\n");
    EXPECT_EQ(back.out.substr(0, 14), "Room A\tHeron^\t");
    EXPECT_EQ(runCommand({"show-draw", fixture.path}).out, back.out);
    EXPECT_EQ(runCommand({"swap-venues", fixture.path, "Room A", "Room A"}).err,
              "palavrine-cli swap-venues: 'Room A' is named twice\n");
}

} // namespace
} // namespace palavrine::cli
