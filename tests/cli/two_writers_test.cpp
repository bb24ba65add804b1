// Two real palavrine-cli processes started at once on one tournament: one completes, the other is
// refused at once, and the tournament holds exactly what the one that completed would have made alone.
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace palavrine {
namespace {

using test::TempFolder;

struct Started {
    pid_t pid = -1;
    std::string errFile;
};

Started start(const TempFolder& folder, std::vector<std::string> args, const std::string& errName) {
    args.insert(args.begin(), PALAVRINE_BIN_DIR "/palavrine-cli");
    args.insert(args.begin() + 2, folder.file("three-rounds.trm"));
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    Started started;
    started.errFile = folder.file(errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, started.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    EXPECT_EQ(posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

int finish(const Started& started) {
    int status = 0;
    waitpid(started.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::vector<std::string> kCommands[] = {
    {"results", "--random", "--seed", "5"},
    {"draw", "--motion", "THW", "--seed", "5"},
};

// The data files after the command ran alone.
std::map<std::string, std::string> alone(const std::vector<std::string>& command) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    EXPECT_EQ(finish(start(folder, command, "err")), 0);
    return folder.contents(true);
}

TEST(CliTwoWritersTest, OneCompletesTheOtherIsRefused) {
    const std::map<std::string, std::string> expected[] = {alone(kCommands[0]), alone(kCommands[1])};
    int refusals = 0;
    // Started together they nearly always overlap; a pair that ran one after the other is tried again.
    for (int trial = 0; trial < 20 && refusals == 0; ++trial) {
        TempFolder folder;
        folder.copyFixture("three-rounds");
        const Started first = start(folder, kCommands[0], "first.err");
        const Started second = start(folder, kCommands[1], "second.err");
        const int statuses[] = {finish(first), finish(second)};
        if (statuses[0] == 0 && statuses[1] == 0)
            continue;
        ASSERT_EQ(statuses[0] + statuses[1], 1) << folder.read("first.err") << folder.read("second.err");
        const int refused = statuses[0] == 1 ? 0 : 1;
        const Started& winner = refused == 0 ? second : first;
        const std::string err = folder.read(refused == 0 ? "first.err" : "second.err");
        EXPECT_NE(err.find("The tournament is open in another Palavrine window or command (process " +
                           std::to_string(winner.pid) + ")."),
                  std::string::npos)
            << err;
        EXPECT_EQ(folder.contents(true), expected[1 - refused]);
        ++refusals;
    }
    EXPECT_EQ(refusals, 1);
}

} // namespace
} // namespace palavrine
