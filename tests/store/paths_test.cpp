/*
 * Tests the path helpers that name round folders and vet branch names before they become parts of
 * file and folder names. It also checks that the settings and teams readers refuse a file whose
 * branch name fails that check.
 */
#include "store/paths.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(RoundFolder, CreatesTheFolderOnceAndNamesIt) {
    test::TempFolder folder;
    Tournament t;
    t.folder = folder.path();
    // Returns the folder name relative to the tournament folder and creates the folder. A second
    // call finds it and gives the same name.
    const char* name = roundFolderPath(t, 3, "main");
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Round 3 - main");
    EXPECT_TRUE(folder.exists("Round 3 - main"));
    EXPECT_STREQ(roundFolderPath(t, 3, "main"), "Round 3 - main");
    // A plain file in the folder's place makes the call fail with nullptr.
    folder.write("Round 4 - main", "a file in the way");
    EXPECT_EQ(roundFolderPath(t, 4, "main"), nullptr);
}

TEST(RoundFolder, ALinkIsNoFolderOfTheTournament) {
    test::TempFolder folder;
    test::TempFolder elsewhere;
    Tournament t;
    t.folder = folder.path();
    // A symbolic link pointing elsewhere is refused both by roundFolderPath and by
    // prepareTournamentFolder.
    std::filesystem::create_directory_symlink(elsewhere.path(), folder.file("Round 2 - main"));
    EXPECT_EQ(roundFolderPath(t, 2, "main"), nullptr);
    EXPECT_FALSE(prepareTournamentFolder(t, "Round 2 - main", true));
}

// A branch name read from any file names files and folders: one that could lead elsewhere damages
// the file it stands in.
TEST(BranchNames, ANameThatLeadsOutOfTheFolderDamagesItsFile) {
    // Each name is checked on its own and then as the branch of a settings file and as the parent
    // of a teams file.
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"main", true}, {"b2 final", true},   {"..", true}, // no separator: ".." stays in a file name
        {"", true},     {"z/../../x", false}, {"a\\b", false}, {"a|b", false}, {"c:d", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSafeBranchName(c.name), c.safe) << c.name;
        test::TempFolder folder;
        Tournament t;
        t.folder = folder.path();
        folder.write("t.trm", "name = T\nroundsdone = 0\nbranch = " + c.name + "\n");
        // The settings reader also needs a branch, so the empty name, though safe, is refused
        // there; readTeams takes an empty parent.
        EXPECT_EQ(readSettings(t, folder.file("t.trm")), c.safe && !c.name.empty()) << c.name;
        folder.write("Data/teams1-main.xml", "<round name=\"main\" parent=\"" + c.name + "\"></round>");
        SilentPrompter silent;
        EXPECT_EQ(readTeams(t, "Data/teams1-main.xml", silent), c.safe) << c.name;
    }
}

} // namespace
} // namespace palavrine
