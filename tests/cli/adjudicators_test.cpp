/*
 * Tests the adjudicators command of the command-line tool on a copy of the three-rounds fixture.
 * Without options it prints the register as tab-separated lines and leaves the data file as it
 * was. Each change option saves at once and prints the updated list. A refused change exits with
 * status 1 for the editor's own rules or 2 for malformed arguments, prints nothing on standard
 * output and writes nothing.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

TEST(CliAdjudicatorsTest, ListsAsTheEditorAndSavesEachChange) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    // Kept so the test can show that listing alone changes nothing.
    const std::string before = folder.read("Data/adjudicators4-main.xml");

    const CommandRun listed = runCommand({"adjudicators", path});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "#\tName\tInstitution(s)\tSN\tRanking\tAttributes\n"
                          "1\tQuinn Adler\tNorthfield\t\t8\t\n"
                          "2\tRosa Brennan\tSouthgate\tY\t6\t\n"
                          "3\tSami Castro\tEastbrook\t\t5\t\n"
                          "4\tTess Doran\tWestmoor/Riverside\t\t3\t\n");
    EXPECT_EQ(folder.read("Data/adjudicators4-main.xml"), before);

    const CommandRun added =
        runCommand({"adjudicators", path, "--add", "Ann Lee", "--institution", "Eastbrook", "--class", "7"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_TRUE(contains(added.out, "5\tAnn Lee\tEastbrook\t\t7\t\n"));
    EXPECT_TRUE(contains(folder.read("Data/adjudicators4-main.xml"),
                         "name=\"Ann Lee\" class=\"7\" home=\"Eastbrook\" id=\"4\""));
    // A saved change also writes the registration overview, which the refusal test shows is absent
    // before any change.
    EXPECT_TRUE(folder.exists("Registration/Adjudicators overview.html"));

    // Class 0 takes the adjudicator out of play; the debates data is checked as well after this
    // change.
    const CommandRun inactive = runCommand({"adjudicators", path, "--class", "Tess Doran", "0"});
    ASSERT_EQ(inactive.status, 0) << inactive.err;
    EXPECT_TRUE(contains(inactive.out, "4\tTess Doran\tWestmoor/Riverside\t\t0\t\n"));
    EXPECT_FALSE(contains(folder.read("Data/debates4-main.dat"), "\r\n3 1"));

    const CommandRun conflict = runCommand({"adjudicators", path, "--conflict", "Ann Lee", "Heron"});
    ASSERT_EQ(conflict.status, 0) << conflict.err;
    EXPECT_TRUE(contains(folder.read("Data/adjudicators4-main.xml"), "<teamconflict>"));
    // Marking special needs shows as Y in the SN column.
    ASSERT_EQ(runCommand({"adjudicators", path, "--special", "Ann Lee"}).status, 0);
    EXPECT_TRUE(contains(runCommand({"adjudicators", path}).out, "5\tAnn Lee\tEastbrook\tY\t7\t\n"));
}

TEST(CliAdjudicatorsTest, RefusesWithTheEditorsReasonsAndChangesNothing) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string path = folder.file("three-rounds.trm");
    const std::string before = folder.read("Data/adjudicators4-main.xml");
    // A 128-byte name is one byte over the limit, while two changes at once, a missing class and a
    // stray word are usage errors with status 2.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"--add", "Quinn Adler"}, 1, "an adjudicator named 'Quinn Adler' is registered already"},
        {{"--add", std::string(128, 'x')}, 1, "is longer than 127 bytes"},
        {{"--remove", "Quinn Adler"},
         1,
         "adjudicators can be removed only before the first round is completed"},
        {{"--special", "Nobody"}, 1, "there is no adjudicator named 'Nobody'"},
        {{"--class", "Quinn Adler", "12"}, 2, "the class is a whole number from 0 to 9"},
        {{"--class", "Quinn Adler"}, 2, "--class NAME needs the class after the name"},
        {{"--special", "Quinn Adler", "--remove", "Sami Castro"}, 2, "give one change at a time"},
        {{"--institution", "X"}, 2, "--institution goes with --add"},
        {{"stray"}, 2, "unexpected argument 'stray'"},
    };
    for (const auto& entry : cases) {
        std::vector<std::string> args = {"adjudicators", path};
        args.insert(args.end(), entry.args.begin(), entry.args.end());
        const CommandRun run = runCommand(args);
        EXPECT_EQ(run.status, entry.status) << entry.message;
        EXPECT_TRUE(contains(run.err, entry.message)) << run.err;
        // A refusal prints its reason only on standard error.
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(folder.read("Data/adjudicators4-main.xml"), before);
    // No Registration folder means that no change was saved.
    EXPECT_FALSE(folder.exists("Registration"));
}

} // namespace
} // namespace palavrine::cli
