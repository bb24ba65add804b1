/*
 * Exercises the simulate command, which creates a tournament of the requested size inside the
 * given folder and plays it through for a number of rounds. The run prints the time of each step
 * of each round as a table. The first test matches the whole printed report against a regular
 * expression, so any extra or missing line fails it. The second test checks that missing or
 * non-numeric sizes are refused as usage errors with status 2.
 */
#include "cli_run.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <regex>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

TEST(CliSimulateTest, PrintsTheTimeOfEveryStepOfEveryRound) {
    TempFolder folder;
    // Eight teams, four adjudicators, two venues and two rounds, with seed 5, echoed in the first
    // output line.
    const CommandRun run = runCommand({"simulate", folder.file("t"), "--teams", "8", "--adjudicators", "4",
                                       "--venues", "2", "--rounds", "2", "--seed", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One table cell: one or more spaces, then a number with exactly one decimal.
    const std::string number = R"( +[0-9]+\.[0-9])";
    // Each round row and the total row must hold exactly five cells, one per header column from
    // "open" to "all". The whole run is shown in seconds with two decimals, and the tournament is
    // written as simulation.trm inside t.
    const std::regex table("simulating 8 teams, 4 adjudicators, 2 venues, 2 rounds, seed 5\n"
                           "setup \\(new tournament, registration\\): [0-9]+\\.[0-9] ms\n"
                           "round +open +draw +slides +results +all +\\(ms\\)\n"
                           "1     (" +
                           number +
                           "){5}\n"
                           "2     (" +
                           number +
                           "){5}\n"
                           "total (" +
                           number +
                           "){5}\n"
                           "whole run: [0-9]+\\.[0-9]{2} s\n"
                           "tournament: .*/t/simulation.trm\n");
    // regex_match succeeds only if the pattern covers the entire output, not a part of it.
    EXPECT_TRUE(std::regex_match(run.out, table)) << run.out;
}

TEST(CliSimulateTest, RefusesSizesItCannotPlay) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--adjudicators", "4", "--venues", "2", "--rounds", "2"}, "--teams is required"},
        {{"--teams", "eight", "--adjudicators", "4", "--venues", "2", "--rounds", "2"},
         "--teams takes a whole number"},
    };
    for (const auto& [args, message] : cases) {
        // The path need not exist, because these option errors end the run with status 2.
        std::vector<std::string> command{"simulate", "/nonexistent/t"};
        command.insert(command.end(), args.begin(), args.end());
        const CommandRun run = runCommand(command);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(contains(run.err, "palavrine-cli simulate: " + message + "\n")) << run.err;
    }
}

} // namespace
} // namespace palavrine::cli
