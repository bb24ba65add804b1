/*
 * Tests what mainWindowState derives from a Tournament: which commands are enabled, the name and
 * status texts, and where the break controls sit. It also covers writeWithRetry's prompts, the
 * folder and help paths opened through a Shell, and the recent-tournaments list. Most tests start
 * from OpenFixture, an open tournament with three completed rounds and round 4 drawn. They change
 * one field and then derive the state again.
 */
#include "tabroom/main_window_state.h"

#include "fixture_tournament.h"
#include "tabroom/shell.h"
#include "tabroom/write_retry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// True if any command that needs an open tournament is enabled.
bool anyTournamentCommand(const MainWindowState& state) {
    return state.teams || state.adjudicators || state.venuesSettings || state.createBranch ||
           state.closeTournament || state.folders || state.createRound || state.selectRound ||
           state.breakControls;
}

// True if any command that needs a drawn round is enabled.
bool anyDrawnRoundCommand(const MainWindowState& state) {
    return state.assignAdjudicators || state.roundSlides || state.enterResults;
}

TEST(MainWindowState, WithNoTournamentOnlyTheAlwaysOnCommandsRemain) {
    Tournament tournament;
    tournament.branch.assignBytes("main");
    // -1 marks both values as not computed, which the state shows as n/a.
    tournament.breakpointEstimate = -1;
    tournament.relevantDebates = -1;
    const MainWindowState state = mainWindowState(tournament);
    EXPECT_FALSE(state.open);
    EXPECT_FALSE(anyTournamentCommand(state));
    EXPECT_FALSE(anyDrawnRoundCommand(state));
    EXPECT_EQ(state.tournamentName, "<please open existing tournament or create a new one>");
    EXPECT_EQ(state.status, "<no tournament loaded> (main branch)");
    EXPECT_EQ(state.breakpointEstimate, "n/a");
    EXPECT_EQ(state.relevantDebates, "n/a");
    EXPECT_FALSE(state.debatesProblem);
}

TEST(MainWindowState, ADrawnRoundEnablesItsCommands) {
    OpenFixture open;
    MainWindowState state = mainWindowState(open.tournament);
    EXPECT_TRUE(state.open && state.drawn);
    EXPECT_TRUE(state.teams && state.adjudicators && state.venuesSettings && state.createBranch &&
                state.closeTournament && state.folders && state.createRound && state.selectRound &&
                state.breakControls);
    EXPECT_TRUE(state.assignAdjudicators && state.roundSlides && state.enterResults);
    EXPECT_EQ(state.tournamentName, "Three Rounds Open");
    EXPECT_EQ(state.status, "round #4 has been drawn (main branch)");
    EXPECT_EQ(state.activeTeams, std::to_string(open.tournament.activeTeamCount));
    EXPECT_FALSE(state.debatesProblem);

    // Resetting the round undoes the draw, so every tournament command stays on while the three
    // that need a draw turn off.
    open.tournament.resetRound(false);
    state = mainWindowState(open.tournament);
    EXPECT_EQ(state.status, "preparing round #4 (main branch)");
    EXPECT_TRUE(anyTournamentCommand(state));
    EXPECT_FALSE(anyDrawnRoundCommand(state));
}

TEST(MainWindowState, FlagsADrawThatDidNotReadConsistently) {
    OpenFixture open;
    // debatesLoaded false stands for a draw that did not read back consistently.
    open.tournament.debatesLoaded = false;
    EXPECT_TRUE(mainWindowState(open.tournament).debatesProblem);
}

TEST(MainWindowState, PlacesTheBreakControlsWithinTheirRanges) {
    OpenFixture open; // three rounds completed
    // The break-rounds minimum is the three rounds done and values above 99 show at 99, so 1 sits
    // at 3 and 120 at 99. Sizes use steps 4, 8, 16, 32 and 64 at positions 0 to 4. For example, 24
    // lies between 16 and 32 and shows 16 at position 2. Likewise 512 is capped at 64, and 7,
    // being below 8, shows 4.
    const struct {
        int breakRounds, breakSize;
        int roundsPosition, sizePosition, sizeShown;
    } rows[] = {
        {5, 16, 5, 2, 16}, {1, 4, 3, 0, 4},   {120, 7, 99, 0, 4},
        {6, 8, 6, 1, 8},   {6, 24, 6, 2, 16}, {6, 512, 6, 4, 64},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.breakRounds) + " " + std::to_string(row.breakSize));
        open.tournament.breakRounds = row.breakRounds;
        open.tournament.breakSize = row.breakSize;
        const MainWindowState state = mainWindowState(open.tournament);
        EXPECT_EQ(state.breakRoundsMinimum, 3);
        EXPECT_EQ(state.breakRoundsPosition, row.roundsPosition);
        EXPECT_EQ(state.breakSizePosition, row.sizePosition);
        EXPECT_EQ(state.breakSizeShown, row.sizeShown);
    }
    open.tournament.breakpointEstimate = 7;
    EXPECT_EQ(mainWindowState(open.tournament).breakpointEstimate, "7");
}

TEST(WriteWithRetry, RetriesUntilWrittenOrCancelled) {
    ScriptedPrompter prompter;
    // Two Retry answers: attempts 1 and 2 fail and each one asks, then attempt 3 succeeds, giving
    // three attempts and two messages.
    prompter.answers = {true, true};
    int attempts = 0;
    EXPECT_TRUE(writeWithRetry(prompter, kTeamsOverviewRetry, [&] { return ++attempts == 3; }));
    EXPECT_EQ(attempts, 3);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].kind, ScriptedPrompter::Message::RetryCancel);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text,
              "Could not write 'Teams overview.html' - maybe it is opened in another application?");

    // With no answers scripted, the first failure asks once, the reply counts as Cancel, and
    // writeWithRetry returns false after a single attempt.
    ScriptedPrompter cancelling;
    attempts = 0;
    EXPECT_FALSE(writeWithRetry(cancelling, kRoundRtfRetry, [&] { return ++attempts > 5; }));
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(cancelling.messages.size(), 1u);
}

// Records what it was asked to open and answers as told.
struct RecordingShell : Shell {
    bool succeed = true;
    std::vector<std::string> opened;
    // Records every path and reports success or failure as the succeed field says.
    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeed;
    }
};

TEST(Folders, NameTheTournamentRegistrationAndRoundFolders) {
    OpenFixture open;
    // Drops the last character of the folder path, its trailing separator, because the returned
    // folder paths end without one.
    const std::string base = open.folder.path().substr(0, open.folder.path().size() - 1);
    EXPECT_EQ(folderPath(open.tournament, FolderTarget::Tournament), base);
    EXPECT_EQ(folderPath(open.tournament, FolderTarget::Registration), base + "/Registration");
    // The last round uses the rounds done (3) and the next round adds one; each name ends with the
    // branch.
    EXPECT_EQ(folderPath(open.tournament, FolderTarget::LastRound), base + "/Round 3 - main");
    EXPECT_EQ(folderPath(open.tournament, FolderTarget::NextRound), base + "/Round 4 - main");
}

TEST(Folders, AFailedOpenIsReported) {
    OpenFixture open;
    RecordingShell shell;
    EXPECT_TRUE(openFolder(open.tournament, FolderTarget::NextRound, shell, open.prompter));
    EXPECT_TRUE(open.prompter.messages.empty());

    shell.succeed = false;
    // A failed open makes openHelp return false after trying the help file and showing one alert.
    EXPECT_FALSE(openHelp(shell, open.prompter));
    EXPECT_EQ(shell.opened.back(), helpFilePath());
    ASSERT_EQ(open.prompter.messages.size(), 1u);
    EXPECT_EQ(open.prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(open.prompter.messages[0].text, "Could not open path.");
}

TEST(Folders, TheDesktopShellRefusesAMissingPath) {
    DesktopShell shell;
    EXPECT_FALSE(shell.open("/nonexistent/palavrine/Round 9 - main"));
}

TEST(Help, IsShippedBesideTheProgram) {
    EXPECT_TRUE(std::filesystem::is_regular_file(helpFilePath())) << helpFilePath();
}

TEST(RecentTournaments, NewestFirstOnceAndAtMostEight) {
    std::vector<std::string> recent;
    // Adds paths 1 to 9 and then 5 a second time.
    for (const char* path : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "5"})
        recent = withRecentTournament(recent, path);
    // 5 moves to the front instead of appearing twice, and because eight are kept the oldest
    // entry, 1, drops off; removing 9 keeps the rest in order.
    EXPECT_EQ(recent, (std::vector<std::string>{"5", "9", "8", "7", "6", "4", "3", "2"}));
    EXPECT_EQ(withoutRecentTournament(recent, "9"),
              (std::vector<std::string>{"5", "8", "7", "6", "4", "3", "2"}));
}

} // namespace
} // namespace palavrine
