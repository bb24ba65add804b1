/*
 * Exercises the draw command through runCommand against a temporary tournament folder.
 * freshTournament builds a new tournament with the "new" and "import-teams" commands, and the
 * first tests draw round 1 from it. The later tests redraw round 4 from the "three-rounds"
 * fixture. The tests check the printed draw and the files written under Data and the round
 * folders, and that show-draw reprints the same text. They also check that a seed makes a draw
 * repeatable, that refused options end with status 2 or 1 and a message, and that the pull-up
 * choice stored in the .trm file carries over between draws.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// A new tournament with two venues and eight teams of two institutions, before round 1.
std::string freshTournament(const TempFolder& folder, bool wudc = true) {
    // The settings file lives inside the temporary folder, so the tournament disappears with the
    // folder.
    const std::string path = folder.file("Open.trm");
    // Two venues are given, in this order; the first test expects exactly two draw lines, Hall
    // before Annex.
    std::vector<std::string> args = {"new", path, "--venue", "Hall", "--venue", "Annex"};
    // Without --no-wudc the tournament follows WUDC rules, under which --avoid-local-matches is
    // refused, as the refusal cases show.
    if (!wudc)
        args.push_back("--no-wudc");
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void, and this one returns the path.
    EXPECT_EQ(runCommand(args).status, 0);
    std::string teams;
    // Each line is name, A, B and an institution, tab-separated and ended with CRLF; name[0] < 'E'
    // puts Ash, Birch, Cedar and Dogwood under North and the other four under South.
    for (const char* name : {"Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gum", "Hazel"})
        teams += std::string(name) + "\tA\tB\t" + (name[0] < 'E' ? "North" : "South") + "\r\n";
    // The "-" argument makes the command read the team list from the text passed as runCommand's
    // standard input.
    EXPECT_EQ(runCommand({"import-teams", path, "-", "--yes"}, teams).status, 0);
    return path;
}

TEST(CliDrawTest, DrawsSavesAndShowsTheFirstRound) {
    TempFolder folder;
    const std::string path = freshTournament(folder);
    const CommandRun drawn =
        runCommand({"draw", path, "--motion", "This House would plant trees", "--seed", "11"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.err, "");
    std::istringstream lines(drawn.out);
    std::string line;
    std::vector<std::string> venues;
    // Every output line is one room: the venue before the first tab, then four more tab-separated
    // fields (exactly four tabs, five fields).
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        venues.push_back(line.substr(0, tab));
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
        // No team can be pulled up in round 1, so the "^" mark seen in later rounds (Heron^ below)
        // must not appear.
        EXPECT_FALSE(contains(line, "^")) << line;
    }
    // The rooms come out in the order the venues were created.
    EXPECT_EQ(venues, (std::vector<std::string>{"Hall", "Annex"}));
    // Round files are named after the round number and the branch, here round 1 on "main".
    EXPECT_TRUE(folder.exists("Data/debates1-main.dat"));
    EXPECT_TRUE(folder.exists("Data/debates1-main.xml"));
    EXPECT_TRUE(contains(folder.read("Data/debates1-main.dat"), "This House would plant trees"));
    // A confirmed draw republishes the round pages, its own draw among them.
    EXPECT_TRUE(
        contains(folder.read("Round 1 - main/Debates In Round 1.html"), "This House would plant trees"));

    const CommandRun shown = runCommand({"show-draw", path});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // show-draw must reprint the stored draw byte for byte as the draw command printed it.
    EXPECT_EQ(shown.out, drawn.out);
    EXPECT_TRUE(contains(runCommand({"status", path}).out, "round #1 has been drawn"));
}

TEST(CliDrawTest, TheSameSeedGivesTheSameDraw) {
    // Each call builds its own fresh tournament, so two runs differ only if the seed fails to fix
    // the result; the non-WUDC tournament lets --avoid-local-matches through.
    auto drawWithSeed = [](const char* seed) {
        TempFolder folder;
        const std::string path = freshTournament(folder, false);
        return runCommand({"draw", path, "--motion", "M", "--seed", seed, "--avoid-local-matches"}).out;
    };
    const std::string first = drawWithSeed("2024");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, drawWithSeed("2024"));

    // Without a seed the clock gives one, and says which.
    TempFolder folder;
    const CommandRun clocked = runCommand({"draw", freshTournament(folder), "--motion", "M"});
    EXPECT_EQ(clocked.status, 0);
    // rfind with start position 0 returns 0 only when stderr begins with the prefix, so this
    // checks that the announced seed is the first thing written.
    EXPECT_EQ(clocked.err.rfind("palavrine-cli draw: seed ", 0), 0u) << clocked.err;
}

TEST(CliDrawTest, RefusesWhatTheDialogWouldNotOffer) {
    TempFolder folder;
    const std::string path = freshTournament(folder);
    struct Case {
        std::vector<std::string> options;
        int status;
        std::string message;
    };
    // Status 2 marks option errors; status 1 marks refusals worded as in the dialog. One venue
    // cannot seat eight teams, and a motion of only a space counts as none.
    const Case cases[] = {
        {{}, 2, "--motion is required"},
        {{"--motion", "M", "--mode", "tolerance:2"}, 2, "--mode is not available in round 1"},
        {{"--motion", "M", "--bubble", "16"}, 2, "--bubble is not available in round 1"},
        {{"--motion", "M", "--avoid-local-matches"},
         2,
         "--avoid-local-matches is not allowed under WUDC rules"},
        {{"--motion", "M", "--mode", "tolerance:21"}, 2, "takes K from 1 to 20"},
        {{"--motion", "M", "--bubble", "12"}, 2, "--bubble takes 4, 8, 16, 32 or 64"},
        {{"--motion", "M", "--venues", "Hall,Loft"}, 2, "no venue is named 'Loft'"},
        {{"--motion", "M", "--venues", "1"}, 1, "Palavrine Alert: Not enough venues selected."},
        {{"--motion", " "}, 1, "Please enter a motion first."},
    };
    // All cases share one tournament, which works only because each refusal leaves round 1
    // undrawn, as the last two checks confirm.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"draw", path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CommandRun refused = runCommand(args);
        SCOPED_TRACE(refused.err);
        EXPECT_EQ(refused.status, c.status);
        EXPECT_TRUE(contains(refused.err, c.message));
    }
    EXPECT_FALSE(folder.exists("Data/debates1-main.dat"));
    // show-draw exits with 1 when no draw has been stored.
    EXPECT_EQ(runCommand({"show-draw", path}).status, 1);
}

TEST(CliDrawTest, LaterRoundsPairByBracketsAndMarkPullUps) {
    TempFolder folder;
    // The fixture has three rounds completed and round 4 already drawn on "main".
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    const CommandRun before = runCommand({"show-draw", path});
    ASSERT_EQ(before.status, 0) << before.err;
    // The first room of the stored round-4 draw is Heron (marked "^" as pulled up), Albatross,
    // Crane, Fulmar and two more names.
    EXPECT_EQ(before.out.substr(0, before.out.find('\n')),
              "Room A\tHeron^\tAlbatross\tCrane\tFulmar\tQuinn Adler\tRosa Brennan");

    // Positioned mode is refused with status 2 because the fixture follows WUDC rules.
    const CommandRun positioned = runCommand({"draw", path, "--motion", "M", "--mode", "positioned"});
    EXPECT_EQ(positioned.status, 2);
    EXPECT_TRUE(contains(positioned.err, "--mode positioned is not allowed under WUDC rules"))
        << positioned.err;
    const CommandRun local = runCommand({"draw", path, "--motion", "M", "--avoid-local-matches"});
    // The local-match option is round-1 only; this run checks just the message, not the status.
    EXPECT_TRUE(contains(local.err, "--avoid-local-matches applies to round 1 only")) << local.err;

    // Redrawing round 4 with a bubble of 4 and --knockout must succeed; the two output lines mean
    // two rooms.
    const CommandRun drawn =
        runCommand({"draw", path, "--motion", "M", "--seed", "3", "--bubble", "4", "--knockout"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(std::count(drawn.out.begin(), drawn.out.end(), '\n'), 2);
    EXPECT_EQ(runCommand({"show-draw", path}).out, drawn.out);
    // The knockout choice is recorded in round 4's teams file.
    EXPECT_TRUE(contains(folder.read("Data/teams4-main.xml"), "knockout=\"yes\""));
}

TEST(CliDrawTest, StartsFromTheStoredPullUpChoiceAsTheDialogDoes) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    // The choice counts as on when the .trm text holds "optimizePullups" followed by CRLF.
    const auto storedChoice = [&] {
        return contains(folder.read("three-rounds.trm"), "optimizePullups\r\n");
    };
    ASSERT_TRUE(storedChoice());
    // Drawing with --no-optimize-pullups must remove the stored choice.
    ASSERT_EQ(runCommand({"draw", path, "--motion", "M", "--seed", "3", "--no-optimize-pullups"}).status, 0);
    EXPECT_FALSE(storedChoice());
    // Random results complete round 4, so the next draw is round 5.
    ASSERT_EQ(runCommand({"results", path, "--random", "--seed", "1"}).status, 0);
    // A draw with no pull-up flag keeps the stored choice instead of resetting it.
    const CommandRun next = runCommand({"draw", path, "--motion", "M", "--seed", "3"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_FALSE(storedChoice());
    // Round 5 is drawn again here; --optimize-pullups writes the choice back.
    ASSERT_EQ(runCommand({"draw", path, "--motion", "M", "--seed", "3", "--optimize-pullups"}).status, 0);
    EXPECT_TRUE(storedChoice());
}

} // namespace
} // namespace palavrine::cli
