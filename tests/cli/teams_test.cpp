// palavrine-cli teams and the import commands' review: what they print and what they write.
#include "cli_run.h"

#include "support/temp_folder.h"
#include "tabroom/teams_form.h"

#include <gtest/gtest.h>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// Column header that every `teams` listing prints before its rows. The trailing `y` fields given
// to Beta on import show up as `Y` in the SL and SN columns.
const char* const kHeader = "#\tName\tInstitution(s)\tSL\tSN\tRank\tMembers\n";

// A new tournament with three teams, before round 1.
std::string threeTeams(const TempFolder& folder) {
    // Every call makes a fresh tournament in `folder`, so tests that share this helper start from
    // identical data.
    const std::string path = folder.file("T.trm");
    EXPECT_EQ(runCommand({"new", path}).status, 0);
    // `-` reads the team list from the given stdin text. `--yes` lets the import write without
    // stopping at its review. Each line holds a name, two speakers, an institution and optionally
    // two flags. EXPECT rather than ASSERT is used because gtest's ASSERT macros only compile in
    // functions returning void.
    EXPECT_EQ(runCommand({"import-teams", path, "-", "--yes"},
                         "Alpha\tAnn\tBob\tNorth\nBeta\tBea\tBo\tSouth\ty\ty\nGamma\tGil\tGus\tNorth\n")
                  .status,
              0);
    return path;
}

TEST(CliTeamsTest, ChangesFollowTheEditorsRulesAndTheListShowsThem) {
    TempFolder folder;
    const std::string path = threeTeams(folder);
    // Before any round the Rank column is 0. Members are joined with ", " even though they are
    // given separately.
    EXPECT_EQ(runCommand({"teams", path}).out, std::string(kHeader) + "1\tAlpha\tNorth\t\t\t0\tAnn, Bob\n"
                                                                      "2\tBeta\tSouth\tY\tY\t0\tBea, Bo\n"
                                                                      "3\tGamma\tNorth\t\t\t0\tGil, Gus\n");

    // Speakers are given comma-separated and listed as "Dan, Dee". The listing numbers Delta 4
    // while the file gives it ident 3: listing numbers count from 1, idents from 0.
    const CommandRun added =
        runCommand({"teams", path, "--add", "Delta", "--speakers", "Dan,Dee", "--institution", "East"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_TRUE(contains(added.out, "4\tDelta\tEast\t\t\t0\tDan, Dee\n")) << added.out;
    EXPECT_TRUE(contains(folder.read("Data/teams1-main.xml"), "<team name=\"Delta\" ident=\"3\""));

    // Snapshot taken after the add, so the check after the loop proves that no refused command
    // touched the team file.
    const std::string before = folder.read("Data/teams1-main.xml");
    // Each case gives the arguments appended after `teams <path>`, the expected exit status and a
    // fragment of stderr. Breaking a data rule exits 1; a malformed command line exits 2.
    struct Refusal {
        std::vector<std::string> args;
        int status;
        std::string message;
    } refusals[] = {
        {{"--rename", "Alpha", "Beta"},
         1,
         "Two teams are named 'Beta'. Please give each team a name of its own."},
        {{"--rename", "Nobody", "X"}, 1, "no team is named 'Nobody'"},
        {{"--add", std::string(64, 'x')}, 1, "is longer than 63 bytes"},
        {{"--activate", "Alpha"}, 1, "the team 'Alpha' is already active"},
        {{"--rename", "Alpha"}, 2, "--rename takes the team's name and its new name"},
        {{"--remove", "Alpha", "--add", "B"}, 2, "one change at a time"},
    };
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> args = {"teams", path};
        args.insert(args.end(), refusal.args.begin(), refusal.args.end());
        const CommandRun refused = runCommand(args);
        EXPECT_EQ(refused.status, refusal.status) << refused.err;
        EXPECT_TRUE(contains(refused.err, refusal.message)) << refused.err;
    }
    // All six refusals must leave the team file byte for byte as it was.
    EXPECT_EQ(folder.read("Data/teams1-main.xml"), before);

    // Three changes in a row, each its own command, since only one change is allowed per run.
    ASSERT_EQ(runCommand({"teams", path, "--deactivate", "Beta"}).status, 0);
    ASSERT_EQ(runCommand({"teams", path, "--remove", "Gamma"}).status, 0);
    const CommandRun renamed = runCommand({"teams", path, "--rename", "Alpha", "Aleph"});
    ASSERT_EQ(renamed.status, 0) << renamed.err;
    // Active teams are numbered first. The deactivated Beta follows with its number in
    // parentheses, the removed Gamma is gone, and Delta moves up to 2.
    EXPECT_EQ(renamed.out, std::string(kHeader) + "1\tAleph\tNorth\t\t\t0\tAnn, Bob\n"
                                                  "2\tDelta\tEast\t\t\t0\tDan, Dee\n"
                                                  "(3)\tBeta\tSouth\tY\tY\t0\tBea, Bo\n");
    EXPECT_TRUE(contains(runCommand({"status", path}).out, "Active teams: 2\n"));
}

TEST(CliTeamsTest, ADrawnRoundAsksFirstAndAddsOnlyInactiveTeams) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    const std::string before = folder.read("Data/teams4-main.xml");
    // Once a round is drawn, a change without `--yes` only prints the caution and exits 1.
    const CommandRun asked = runCommand({"teams", path, "--add", "Osprey"});
    EXPECT_EQ(asked.status, 1);
    EXPECT_TRUE(contains(asked.err, "Caution - you are about to edit team data")) << asked.err;
    EXPECT_TRUE(contains(asked.err, "palavrine-cli teams: nothing was changed")) << asked.err;
    EXPECT_EQ(folder.read("Data/teams4-main.xml"), before);

    // Removal stays refused in a drawn round even with `--yes`.
    const CommandRun removed = runCommand({"teams", path, "--remove", "Albatross", "--yes"});
    EXPECT_EQ(removed.status, 1);
    EXPECT_TRUE(contains(removed.err, kRemoveTeamsNotAllowed)) << removed.err;

    const CommandRun added = runCommand({"teams", path, "--add", "Osprey", "--yes"});
    ASSERT_EQ(added.status, 0) << added.err;
    // The leading ")" shows the new team is listed as inactive. Without `--institution` or
    // `--speakers` it gets the placeholder names shown.
    EXPECT_TRUE(contains(added.out, ")\tOsprey\tunnamed_t\t\t\t0\tunnamed, unnamed\n")) << added.out;
    EXPECT_TRUE(contains(folder.read("Data/teams4-main.xml"), "<inactive/>"));
}

TEST(CliImportReviewTest, WithoutYesTheReviewIsPrintedAndNothingWritten) {
    TempFolder folder;
    const std::string path = threeTeams(folder);
    const std::string before = folder.read("Data/teams1-main.xml");
    // Against the three imported teams, Beta's second speaker differs (Ben rather than Bo), Gamma
    // is absent and a 70-byte name is new. Without `--yes` the review goes to stdout and the
    // command exits 1.
    const CommandRun previewed =
        runCommand({"import-teams", path, "-"},
                   "Alpha\tAnn\tBob\tNorth\nBeta\tBea\tBen\tSouth\n" + std::string(70, 'z') + "\n");
    EXPECT_EQ(previewed.status, 1);
    EXPECT_EQ(previewed.out,
              "Unchanged: Alpha\nChanged: Beta\nRemoved: Gamma\nAdded: " + std::string(63, 'z') + "\n");
    EXPECT_TRUE(contains(previewed.err, "warning: Line 3: the name was cut to 63 bytes")) << previewed.err;
    // The prompt is answered with Cancel when `--yes` is missing, so nothing is written.
    EXPECT_TRUE(contains(previewed.err, "Write updated teams to disk?\n  -> Cancel")) << previewed.err;
    EXPECT_TRUE(contains(previewed.err, "palavrine-cli: nothing was written")) << previewed.err;
    EXPECT_EQ(folder.read("Data/teams1-main.xml"), before);

    const CommandRun twice = runCommand({"import-adjudicators", path, "-", "--yes"}, "Ada\nBen\n\nAda\n");
    EXPECT_EQ(twice.status, 1);
    EXPECT_TRUE(contains(twice.err, "Line 4: the adjudicator 'Ada' appears twice in the list.")) << twice.err;
    EXPECT_EQ(twice.out, "");
}

TEST(CliImportReviewTest, AReimportKeepsTheIdentsOfTeamsOfTheSameName) {
    TempFolder folder;
    const std::string path = threeTeams(folder);
    // A line with only a name is accepted. Alpha and Beta are dropped by this import.
    ASSERT_EQ(runCommand({"import-teams", path, "-", "--yes"}, "New\nGamma\tGil\tGus\tNorth\n").status, 0);
    const std::string teams = folder.read("Data/teams1-main.xml");
    // Gamma keeps ident 2 from the first import. New gets 3 rather than an ident freed by Alpha
    // (0) or Beta (1).
    EXPECT_TRUE(contains(teams, "<team name=\"New\" ident=\"3\"")) << teams;
    EXPECT_TRUE(contains(teams, "<team name=\"Gamma\" ident=\"2\"")) << teams;
}

} // namespace
} // namespace palavrine::cli
