/*
 * Tests how rounds and branches are found from the teams file names in the Data folder, how a new
 * branch copies the current round's files, and how a round is chosen directly or through
 * ChoosePositionForm. DataFolder builds a folder of empty files for the name-scanning tests. The
 * other tests start from the three-round fixture, where chooseRound may first load an earlier
 * round before startBranch copies it. Round numbers in calls and forms are one less than the
 * numbers in the file names.
 */
#include "tabroom/rounds.h"

#include "fixture_tournament.h"
#include "tabroom/choose_position_form.h"
#include "tabroom/round_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;
using test::TempFolder;

// A tournament whose folder holds only the named (empty) files in "Data".
struct DataFolder {
    TempFolder folder;
    Tournament tournament;
    // The files are created empty, because only their names matter to the scans.
    explicit DataFolder(std::initializer_list<const char*> files) {
        for (const char* file : files)
            folder.write(std::string("Data/") + file, "");
        tournament.folder = folder.path();
    }
};

TEST(AvailableRounds, CountUpToTheLargestTeamsFileAndSkipOtherNames) {
    // Only names of the form teams, then a number, a dash, a branch and ".xml", count. The largest
    // is 3, giving indices 0, 1 and 2; a wrong extension, another prefix or a missing number is
    // skipped.
    DataFolder data({"teams1-main.xml", "teams3-main.xml", "teams3-b2.xml", "teams.$$$", "teams-x.xml",
                     "teams9-main.$$$", "teamsx-main.xml", "adjudicators7-main.xml"});
    EXPECT_EQ(availableRounds(data.tournament), (std::vector<int>{0, 1, 2}));

    // With no files at all, no round is offered.
    DataFolder empty({});
    EXPECT_TRUE(availableRounds(empty.tournament).empty());
}

TEST(AvailableRounds, IgnoreAnAbsurdRoundNumber) {
    // Neither huge number adds rounds, so the list stays at the two from teams2.
    DataFolder data({"teams2-main.xml", "teams2147483647-main.xml", "teams99999999999-main.xml"});
    EXPECT_EQ(availableRounds(data.tournament), (std::vector<int>{0, 1}));
}

TEST(BranchesOfRound, NameTheTextBetweenTheFirstDashAndXml) {
    // Index 2 matches the files numbered 3; the branch is everything from the first dash up to
    // ".xml", so "late-night" keeps its dash. teams31 belongs to round 31, and "$$$" files are
    // skipped.
    DataFolder data({"teams3-main.xml", "teams3-b2.xml", "teams3-late-night.xml", "teams2-old.xml",
                     "teams3-main.$$$", "teams31-other.xml"});
    std::vector<std::string> branches = branchesOfRound(data.tournament, 2);
    std::sort(branches.begin(), branches.end()); // directory order is the file system's
    EXPECT_EQ(branches, (std::vector<std::string>{"b2", "late-night", "main"}));
    EXPECT_EQ(branchesOfRound(data.tournament, 1), (std::vector<std::string>{"old"}));
    EXPECT_TRUE(branchesOfRound(data.tournament, 5).empty());
}

TEST(BranchesOfRound, AreHeldInTheAnsiCodePage) {
    DataFolder data({"teams1-Caf\xc3\xa9.xml"});
    // The file name's bytes come back converted, so the branch holds a single byte where the name
    // had two.
    EXPECT_EQ(branchesOfRound(data.tournament, 0), (std::vector<std::string>{"Caf\xe9"}));
}

TEST(StartBranch, CopiesTheRoundUnderTheNewNameAndLeavesMainAlone) {
    OpenFixture open;
    // Index 2 loads round 3, which is drawn.
    ASSERT_TRUE(chooseRound(open.tournament, 2, "main", open.prompter));
    const std::string mainTeams = open.folder.read("Data/teams3-main.xml");
    const std::string mainDebates = open.folder.read("Data/debates3-main.dat");
    ASSERT_TRUE(open.tournament.isDrawn());

    // The branch gets copies of round 3's teams, adjudicators and venues files but no debates
    // file, and the tournament is left undrawn. The new teams file records b2 with main as its
    // parent, and main's files stay byte-for-byte the same.
    EXPECT_TRUE(startBranch(open.tournament, "b2", open.prompter));

    EXPECT_TRUE(open.prompter.messages.empty());
    EXPECT_EQ(open.tournament.branch.str(), "b2");
    EXPECT_FALSE(open.tournament.isDrawn());
    EXPECT_TRUE(open.folder.exists("Data/teams3-b2.xml"));
    EXPECT_TRUE(open.folder.exists("Data/adjudicators3-b2.xml"));
    EXPECT_TRUE(open.folder.exists("Data/venues3-b2.dat"));
    EXPECT_FALSE(open.folder.exists("Data/debates3-b2.dat"));
    EXPECT_EQ(open.folder.read("Data/teams3-main.xml"), mainTeams);
    EXPECT_EQ(open.folder.read("Data/debates3-main.dat"), mainDebates);
    EXPECT_NE(open.folder.read("Data/teams3-b2.xml").find("<round name=\"b2\" parent=\"main\""),
              std::string::npos);
    // The settings file still names the round and branch it was opened on.
    EXPECT_NE(open.folder.read("three-rounds.trm").find("branch = main"), std::string::npos);

    // The new branch is a round of its own: it loads, and both branches are offered for it.
    Tournament reopened;
    // A fresh tournament loads the new branch, showing the copied files form a complete round.
    resetTournament(reopened);
    reopened.folder = open.folder.path();
    ScriptedPrompter quiet;
    EXPECT_TRUE(loadRoundFiles(reopened, 2, "b2", quiet));
    EXPECT_EQ(reopened.teamCount(), open.tournament.teamCount());
    std::vector<std::string> branches = branchesOfRound(open.tournament, 2);
    std::sort(branches.begin(), branches.end());
    EXPECT_EQ(branches, (std::vector<std::string>{"b2", "main"}));
}

TEST(StartBranch, RefusesNamesThatWouldDamageFilesOrHistories) {
    OpenFixture open;
    const struct {
        std::string name;
        const char* message;
    } refused[] = {
        {"", "Please enter a name for the new branch."},
        {"   ", "Please enter a name for the new branch."},
        {"a/b",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {"..\\up",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {"a:b",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {"why?",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {"two\r\nlines",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {"tab\there",
         "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control characters."},
        {std::string(128, 'x'), "The branch name is too long."},
        {"main",
         "The branch 'main' already exists for this round. Please choose another name, or select it with "
         "'Select other round'."},
    };
    // Each refused name gives one alert and leaves the branch and drawn state as they were.
    for (const auto& [name, message] : refused) {
        SCOPED_TRACE(name);
        ScriptedPrompter prompter;
        EXPECT_FALSE(startBranch(open.tournament, name, prompter));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
        EXPECT_EQ(prompter.messages[0].text, message);
        EXPECT_EQ(open.tournament.branch.str(), "main");
        EXPECT_TRUE(open.tournament.isDrawn());
    }
    // The refused attempts leave no extra branch behind.
    EXPECT_EQ(branchesOfRound(open.tournament, 3), (std::vector<std::string>{"main"}));
    // The longest name the field holds is taken.
    EXPECT_TRUE(startBranch(open.tournament, std::string(127, 'x'), open.prompter));
}

TEST(StartBranch, AFailedWriteKeepsTheOldBranchAndLeavesNoHalfBranch) {
    OpenFixture open;
    // A folder where the adjudicators file should go makes its write fail after the teams file.
    std::filesystem::create_directories(open.folder.file("Data/adjudicators4-b3.xml"));
    // The failed write gives one message with the system's error text, and the teams file already
    // written for the new branch is removed.
    EXPECT_FALSE(startBranch(open.tournament, "b3", open.prompter));
    EXPECT_EQ(open.prompter.texts(),
              (std::vector<std::string>{
                  "Could not write the files of the new branch 'b3'. Do you have write access "
                  "to the tournament's 'Data' folder?\nIs a directory"}));
    EXPECT_EQ(open.tournament.branch.str(), "main");
    EXPECT_TRUE(open.tournament.isDrawn());
    EXPECT_FALSE(open.folder.exists("Data/teams4-b3.xml"));
}

TEST(ChooseRound, LoadsTheChosenRoundWithoutTouchingTheSettings) {
    OpenFixture open;
    const std::string settings = open.folder.read("three-rounds.trm");
    // Index 1 loads round 2: it is drawn and not the latest, and the settings file is not
    // rewritten.
    EXPECT_TRUE(chooseRound(open.tournament, 1, "main", open.prompter));
    EXPECT_EQ(open.tournament.roundsDone, 1);
    EXPECT_EQ(open.tournament.branch.str(), "main");
    EXPECT_TRUE(open.tournament.isDrawn());
    EXPECT_FALSE(open.tournament.isLatestRound);
    EXPECT_EQ(open.folder.read("three-rounds.trm"), settings);

    // A branch without files: the load fails and the user cancels the retry.
    ScriptedPrompter prompter;
    // An unknown branch fails to load, and the last message is the retry question.
    EXPECT_FALSE(chooseRound(open.tournament, 1, "nowhere", prompter));
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().kind, ScriptedPrompter::Message::RetryCancel);
}

TEST(ChoosePositionForm, StartsAtTheCurrentRoundAndBranch) {
    OpenFixture open;
    // The fixture is at index 3 with only the main branch, so the form starts there with OK
    // enabled.
    ChoosePositionForm form(open.tournament);
    EXPECT_EQ(form.rounds(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(form.chosenRound(), 3);
    EXPECT_EQ(form.branches(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(form.chosenBranch(), "main");
    EXPECT_TRUE(form.okEnabled());
}

TEST(ChoosePositionForm, ForgetsABranchTheChosenRoundDoesNotHave) {
    OpenFixture open;
    ASSERT_TRUE(chooseRound(open.tournament, 2, "main", open.prompter));
    ASSERT_TRUE(startBranch(open.tournament, "b2", open.prompter));

    // After branching from round 3, the form starts on that round and the new branch.
    ChoosePositionForm form(open.tournament);
    EXPECT_EQ(form.chosenRound(), 2);
    EXPECT_EQ(form.chosenBranch(), "b2");

    // Selecting a round without the chosen branch clears the choice and disables OK.
    form.selectRound(3); // round 4 exists on "main" only
    EXPECT_EQ(form.branches(), (std::vector<std::string>{"main"}));
    EXPECT_FALSE(form.okEnabled());
    EXPECT_EQ(form.chosenBranch(), "");

    form.selectRound(2); // forgotten: "b2" is not chosen again by itself
    EXPECT_FALSE(form.okEnabled());
    const auto main = std::find(form.branches().begin(), form.branches().end(), "main");
    ASSERT_NE(main, form.branches().end());
    // Branches are selected by their position in the form's list, so the index is found by
    // searching for "main".
    form.selectBranch(static_cast<int>(main - form.branches().begin()));
    EXPECT_TRUE(form.okEnabled());
    form.selectRound(1); // "main" exists in every round, so it stays chosen
    form.selectRound(2);
    EXPECT_EQ(form.chosenBranch(), "main");
    EXPECT_TRUE(form.okEnabled());
}

} // namespace
} // namespace palavrine
