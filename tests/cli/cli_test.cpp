/*
 * Tests the command-line front end: new, import-teams, import-adjudicators, status, help, usage
 * errors, parseArguments, and how questions are answered when no one can reply. Each test calls
 * runCli in process through run, optionally with text for standard input. It then checks the exit
 * status (0 success, 1 failure or refusal, 2 usage error), the two output streams and the files
 * written into a TempFolder. Tests that need a drawn round copy the three-rounds fixture instead
 * of creating a tournament.
 */
#include "cli.h"
#include "cli_options.h"

#include "registration/data_import.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace palavrine::cli {
namespace {

using test::TempFolder;

// Status starts at -1, so a run that never set it cannot pass as a success.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The input text becomes standard input, which is what an import reads when its FILE is "-".
CliRun run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    CliRun result;
    result.status = runCli(args, out, err, in);
    result.out = out.str();
    result.err = err.str();
    return result;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliNewTest, WritesSettingsRoundOneFilesAndTemplates) {
    TempFolder folder;
    const CliRun result = run({"new", folder.file("Spring.trm"), "--name", "Spring Open", "--venue", "Room A",
                               "--venue", "[SN] R\xC3\xA4um B"});
    ASSERT_EQ(result.status, 0) << result.err;
    // new writes nothing to standard output; its progress on the templates goes to the error
    // stream, as the last check shows.
    EXPECT_EQ(result.out, "");
    // Venue and tournament names are kept in the ANSI code page.
    EXPECT_EQ(folder.read("Spring.trm"),
              "name = Spring Open\r\nroundsdone = 0\r\nbranch = main\r\n"
              "breakpar = 0 0\r\noptimizePullups\r\nvenue = Room A\r\nvenue = R\xE4um B\r\n");
    // The venue table numbers venues from 0 and keeps the "[SN] " prefix, in the same single-byte
    // form.
    EXPECT_EQ(folder.read("Data/venues1-main.dat"), "0 Room A\r\n1 [SN] R\xE4um B\r\n");
    EXPECT_TRUE(folder.exists("Data/teams1-main.xml"));
    EXPECT_TRUE(folder.exists("Data/adjudicators1-main.xml"));
    EXPECT_TRUE(folder.exists("generic ballot.rtf"));
    EXPECT_TRUE(contains(result.err, "  generic ballot.rtf..: success\n"));
}

TEST(CliNewTest, NamesTheTournamentAfterTheFileAndAddsTheExtension) {
    TempFolder folder;
    // With no extension, .trm is appended and the name is taken from the file name; --no-wudc adds
    // a noWUDC line before optimizePullups.
    ASSERT_EQ(run({"new", folder.file("Autumn"), "--no-wudc"}).status, 0);
    EXPECT_EQ(folder.read("Autumn.trm"), "name = Autumn\r\nroundsdone = 0\r\nbranch = main\r\nbreakpar = 0 "
                                         "0\r\nnoWUDC\r\noptimizePullups\r\n");
}

TEST(CliNewTest, MakesTheFolderItIsGiven) {
    TempFolder folder;
    // Folders that do not exist yet along the path are created.
    ASSERT_EQ(run({"new", folder.file("worlds/2027/worlds.trm")}).status, 0);
    EXPECT_TRUE(folder.exists("worlds/2027/Data/teams1-main.xml"));
}

TEST(CliNewTest, RefusesVenuesTheTableCannotHoldBeforeCreatingAnything) {
    TempFolder folder;
    // 32 characters is one more than the 31 allowed.
    const CliRun longName = run({"new", folder.file("T.trm"), "--venue", std::string(32, 'v')});
    EXPECT_EQ(longName.status, 2);
    EXPECT_TRUE(contains(longName.err, "is longer than 31 characters")) << longName.err;
    EXPECT_FALSE(folder.exists("Data"));

    std::vector<std::string> args = {"new", folder.file("T.trm")};
    // i runs from 0 to 128 inclusive, giving 129 venues, one more than allowed.
    for (int i = 0; i <= 128; ++i)
        args.insert(args.end(), {"--venue", "Room " + std::to_string(i)});
    const CliRun tooMany = run(args);
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(contains(tooMany.err, "at most 128 venues")) << tooMany.err;
    // No Data folder in either case: the venues are checked before anything is written.
    EXPECT_FALSE(folder.exists("Data"));
}

TEST(CliNewTest, FailsOnAnExistingTournament) {
    TempFolder folder;
    ASSERT_EQ(run({"new", folder.file("T.trm")}).status, 0);
    // The second new fails with status 1 because the Data folder already exists.
    const CliRun again = run({"new", folder.file("T.trm")});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(contains(again.err, "Palavrine Alert: Could not create 'Data' subdirectory.")) << again.err;
}

TEST(CliImportTest, ImportedTeamsShowInTheStatus) {
    TempFolder folder;
    ASSERT_EQ(run({"new", folder.file("T.trm")}).status, 0);
    // Tab-separated lines with CRLF endings: Beta has only a name, and Gamma has empty fields
    // followed by a seventh one.
    folder.write("teams.txt", "Alpha\tAnn\tBob\tUni\r\nBeta\r\nGamma\tC\tD\tUni\t\t\tN\r\n");

    const CliRun imported = run({"import-teams", folder.file("T.trm"), folder.file("teams.txt"), "--yes"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Added: Alpha\nAdded: Beta\nAdded: Gamma\n");

    const CliRun status = run({"status", folder.file("T.trm")});
    // Three teams were added, yet the status counts 2 as active, so one of them is not counted.
    EXPECT_EQ(status.out,
              "Tournament name: T\nActive teams: 2\nCurrent position: preparing round #1 (main branch)\n"
              "Breakpoint estimate: n/a\nRelevant debates: n/a\n");

    // A second import from standard input is compared with the first.
    const CliRun again =
        run({"import-teams", folder.file("T.trm"), "-", "--yes"}, "Alpha\tAnn\tBob\tUni\nBeta\tX\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Unchanged: Alpha\nChanged: Beta\nRemoved: Gamma\n");
}

TEST(CliImportTest, AdjudicatorsAreWrittenForTheCurrentRound) {
    TempFolder folder;
    ASSERT_EQ(run({"new", folder.file("T.trm")}).status, 0);
    // Ben's line gives a name, two homes, class 3 and a fifth field.
    const CliRun imported = run({"import-adjudicators", folder.file("T.trm"), "-", "--yes"},
                                "Ada\tUni A\t7\nBen\tUni A\tUni B\t3\ty\n");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Added: Ada\nAdded: Ben\n");
    const std::string file = folder.read("Data/adjudicators1-main.xml");
    // Ben, the second line, is written with id 1, his class and his first home.
    EXPECT_TRUE(contains(file, "<adjud name=\"Ben\" class=\"3\" home=\"Uni A\" id=\"1\">")) << file;
}

TEST(CliImportTest, NothingToImportIsAFailure) {
    TempFolder folder;
    ASSERT_EQ(run({"new", folder.file("T.trm")}).status, 0);
    const std::string before = folder.read("Data/teams1-main.xml");
    // One line is blank and the other has an empty name field, so no team is found and the import
    // fails with status 1.
    const CliRun empty = run({"import-teams", folder.file("T.trm"), "-"}, "\r\n\tno name\r\n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(contains(empty.err, "no teams found")) << empty.err;
    // A file that does not exist also fails with status 1, and neither failure changes the teams
    // file.
    EXPECT_EQ(run({"import-teams", folder.file("T.trm"), folder.file("missing.txt")}).status, 1);
    EXPECT_EQ(folder.read("Data/teams1-main.xml"), before);
}

TEST(CliFixtureTest, DrawnFourthRoundIsReportedAndRefusesImports) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const CliRun status = run({"status", folder.file("three-rounds.trm")});
    ASSERT_EQ(status.status, 0) << status.err;
    EXPECT_TRUE(contains(status.out, "Current position: round #4 has been drawn (main branch)\n"))
        << status.out;

    // The fixture's round 4 is already drawn, so an import is refused with the shared text and
    // round 4's teams file is left as it was.
    const std::string before = folder.read("Data/teams4-main.xml");
    const CliRun refused = run({"import-teams", folder.file("three-rounds.trm"), "-"}, "New team\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, kImportNotAllowedText)) << refused.err;
    EXPECT_EQ(folder.read("Data/teams4-main.xml"), before);
}

TEST(CliHelpTest, ProgramAndCommandsExplainThemselves) {
    const CliRun program = run({"--help"});
    EXPECT_EQ(program.status, 0);
    // rfind with position 0 checks that the text starts with the usage line.
    EXPECT_EQ(program.out.rfind("Usage: palavrine-cli [--yes] COMMAND", 0), 0u);
    for (const char* command : {"new", "status", "import-teams", "import-adjudicators"}) {
        SCOPED_TRACE(command);
        // Each command must be listed on its own line after two spaces in the top-level help.
        EXPECT_TRUE(contains(program.out, std::string("\n  ") + command + " "));
        // A dummy path is given, and --help still wins: status 0, usage on standard output and
        // nothing on the error stream.
        const CliRun help = run({command, "x", "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(std::string("Usage: palavrine-cli ") + command + " PATH.trm", 0), 0u);
        EXPECT_EQ(help.err, "");
    }
    // Help for new works without a path and lists all of its options.
    EXPECT_EQ(run({"new", "--help"})
                  .out.rfind("Usage: palavrine-cli new PATH.trm [--name NAME] [--venue NAME]... "
                             "[--no-wudc] [--yes]\n",
                             0),
              0u);
}

TEST(CliUsageTest, MistakesAreUsageErrorsWithAReason) {
    // Every case exits with status 2 and writes nothing to standard output. An option after --name
    // is not taken as its value, "--name=" gives an empty value that is refused, a flag refuses
    // "=value", and a short option is unknown.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "Usage: palavrine-cli"},
        {{"bogus"}, "palavrine-cli: unknown command 'bogus'\n"},
        {{"--bogus", "status", "x"}, "palavrine-cli: unknown option '--bogus'\n"},
        {{"status"}, "palavrine-cli status: missing argument PATH.trm\nTry 'palavrine-cli status --help'.\n"},
        {{"status", "a", "b"}, "palavrine-cli status: unexpected argument 'b'\n"},
        {{"import-teams", "a"}, "palavrine-cli import-teams: missing argument FILE\n"},
        {{"new", "x.trm", "--name"}, "palavrine-cli new: option '--name' needs a value (NAME)\n"},
        {{"new", "x.trm", "--name", "--no-wudc"}, "option '--name' needs a value"},
        {{"new", "x.trm", "--name", "A", "--name", "B"}, "option '--name' given more than once"},
        {{"new", "x.trm", "--frobnicate"}, "palavrine-cli new: unknown option '--frobnicate'\n"},
        {{"new", "x.trm", "-n"}, "unknown option '-n'"},
        {{"new", "x.trm", "--no-wudc=1"}, "option '--no-wudc' takes no value"},
        {{"new", "x.trm", "--name="}, "the tournament name must not be empty"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(contains(result.err, message)) << result.err;
    }
}

TEST(CliUsageTest, DoubleDashEndsTheOptions) {
    CommandSyntax syntax;
    syntax.name = "status";
    syntax.arguments = {"PATH.trm"};
    ParsedArguments parsed;
    std::string error;
    // Calls the parser directly: after "--", "--help" becomes a positional argument, while "--yes"
    // given before it is still recorded as an option.
    EXPECT_EQ(parseArguments(syntax, {"--yes", "--", "--help"}, parsed, error), ParseOutcome::Run) << error;
    EXPECT_EQ(parsed.positionals, std::vector<std::string>{"--help"});
    EXPECT_TRUE(parsed.has("--yes"));
}

// A settings file beside its round files, from before the "Data" folder existed: Open asks to move it.
void writeOldLayout(const TempFolder& folder) {
    // No Data folder is written, so opening this tournament raises the question about moving its
    // files.
    folder.write("Old.trm", "name = Old\r\nroundsdone = 0\r\nbranch = main\r\nbreakpar = 0 0\r\n");
    folder.write("teams1-main.xml", "<?xml version='1.0' encoding='utf-8'?>\r\n<round name=\"main\" "
                                    "parent=\"main\" knockout=\"no\">\r\n</round>\r\n");
}

TEST(CliPrompterTest, QuestionsAreCancelledUnlessYesIsGiven) {
    TempFolder folder;
    writeOldLayout(folder);
    const CliRun cancelled = run({"status", folder.file("Old.trm")});
    EXPECT_TRUE(contains(cancelled.err,
                         "Palavrine Alert: 'Data' subdirectory not found. Now trying to update "
                         "directory structure to the new Palavrine format (as of V1.5).\n"
                         "  -> Cancel (run with --yes to answer OK)\n"))
        << cancelled.err;
    // Without --yes the question is answered Cancel and no Data folder is made.
    EXPECT_FALSE(folder.exists("Data"));

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--yes", "status", folder.file("Old.trm")},
          std::vector<std::string>{"status", folder.file("Old.trm"), "--yes"}}) {
        // Each variant gets a fresh folder with its arguments rewritten to point there, because a
        // confirmed run moves the files it finds.
        TempFolder other;
        writeOldLayout(other);
        std::vector<std::string> inOther = args;
        for (std::string& arg : inOther)
            if (arg == folder.file("Old.trm"))
                arg = other.file("Old.trm");
        const CliRun confirmed = run(inOther);
        EXPECT_TRUE(contains(confirmed.err, "  -> OK\n")) << confirmed.err;
        // --yes works both before and after the command; both answer OK and move the teams file
        // into Data.
        EXPECT_TRUE(other.exists("Data/teams1-main.xml"));
    }
}

TEST(CliPrompterTest, RetryQuestionsAreAlwaysCancelled) {
    TempFolder folder;
    ASSERT_EQ(run({"new", folder.file("T.trm")}).status, 0);
    // The team element is never closed, so reading the data fails.
    folder.write("Data/teams1-main.xml", "<round><team name='broken'></round>");
    // Even with --yes, a retry question is answered Cancel and the command exits with status 1.
    const CliRun result = run({"--yes", "status", folder.file("T.trm")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err,
                         "Palavrine Error: There has been an error while reading one of the data "
                         "files. Please look at the reported file and line and try to correct it.\n"
                         "  -> Cancel\n"))
        << result.err;
}

} // namespace
} // namespace palavrine::cli
