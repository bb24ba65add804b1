/*
 * Tests JournaledChange and the recovery run when a tournament is opened. While a change object
 * exists, atomic writes of data files are staged in temporaries and removals are deferred; commit
 * applies them together. A journal left on disk lets finishInterruptedChange complete such a
 * change after a crash. When no journal describes the temporaries, it discards them instead. SetUp
 * seeds three files and is run again for each case of the crash test.
 */
#include "store/journaled_change.h"

#include "store/atomic_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::TempFolder;

struct ChangeTest : ::testing::Test {
    TempFolder folder;
    void SetUp() override {
        folder.write("cup.trm", "old settings");
        folder.write("Data/teams1-main.xml", "old teams");
        folder.write("Data/debates2-main.dat", "later round");
    }
};

TEST_F(ChangeTest, StagedFilesLandTogetherAtCommit) {
    // From here until commit, writeFileAtomically leaves each target unchanged and writes a
    // temporary instead, as the checks below show.
    JournaledChange change(folder.path());
    ASSERT_TRUE(writeFileAtomically(folder.file("cup.trm"), "new settings"));
    ASSERT_TRUE(writeFileAtomically(folder.file("Data/teams1-main.xml"), "new teams"));
    // The removal is recorded, not done; the file is still there until commit.
    change.removeWithChange(folder.file("Data/debates2-main.dat"));
    // Pages are no part of a change: they are written at once.
    ASSERT_TRUE(writeFileAtomically(folder.file("page.html"), "page", Durability::Unsynced));
    EXPECT_EQ(folder.read("cup.trm"), "old settings");
    EXPECT_EQ(folder.read("Data/teams1-main.xml"), "old teams");
    // While staged work is pending the folder reports an interrupted change, which is what a crash
    // before commit would leave.
    EXPECT_TRUE(hasInterruptedChange(folder.path()));

    ASSERT_EQ(change.commit(), JournaledChange::Outcome::Done);
    // The exact contents show the removal done and no temporaries left behind.
    EXPECT_EQ(folder.contents(), (std::map<std::string, std::string>{{"Data", "<folder>"},
                                                                     {"Data/teams1-main.xml", "new teams"},
                                                                     {"cup.trm", "new settings"},
                                                                     {"page.html", "page"}}));
}

// What a crash leaves: temporary files, with or without a journal; opening clears them up.
TEST_F(ChangeTest, OpeningFinishesAJournalAndRemovesStrayTemporaries) {
    struct Case {
        const char* journal; // none: the crash came before the journal
        std::map<std::string, std::string> after;
    };
    // A journal line is tab-separated: the operation, then the temporary, then the file it
    // replaces.
    const std::string rename = "rename\tData/teams1-main.xml.tmp-AbC123\tData/teams1-main.xml\n";
    // The first case has no journal: temporaries are discarded and the old files stay. An empty
    // journal string stands for the whole journal built below, which renames the temporary into
    // place and removes the later round.
    const Case cases[] = {
        {nullptr, {{"Data/teams1-main.xml", "old teams"}, {"Data/debates2-main.dat", "later round"}}},
        {"", {{"Data/teams1-main.xml", "new teams"}, {"Data/debates2-main.dat", ""}}},
        // Journals this program never writes name nothing: not whole, or leading elsewhere.
        {"palavrine change\nrename\tData/teams1-main.xml.tmp-AbC123\tData/teams1-main.xml\n",
         {{"Data/teams1-main.xml", "old teams"}, {"Data/debates2-main.dat", "later round"}}},
        {"palavrine change\nremove\t../cup.trm\nend\n",
         {{"Data/teams1-main.xml", "old teams"}, {"Data/debates2-main.dat", "later round"}}},
        {"palavrine change\nrename\tData/x.tmp-AbC123\tData/teams1-main.xml\nend\n",
         {{"Data/teams1-main.xml", "old teams"}, {"Data/debates2-main.dat", "later round"}}},
    };
    for (const Case& c : cases) {
        // The same folder serves every case, so the seed files are written again after an earlier
        // case renamed or removed them.
        SetUp();
        folder.write("Data/teams1-main.xml.tmp-AbC123", "new teams");
        folder.write("Round 2 - main/Page.html.tmp-XyZ789", "half a page");
        // Ends in ".tmp-" but lacks the temporary-name form of the two lines above, so recovery
        // must leave it.
        folder.write("Round 2 - main/keep.tmp-1", "not a temporary name");
        if (c.journal)
            folder.write(kJournalFile, *c.journal ? std::string(c.journal)
                                                  : "palavrine change\n" + rename +
                                                        "remove\tData/debates2-main.dat\nend\n");
        std::string failed;
        ASSERT_TRUE(finishInterruptedChange(folder.path(), failed));
        EXPECT_FALSE(hasInterruptedChange(folder.path()));
        // A file that no longer exists is compared as empty, so "" in a case means the file was
        // removed.
        for (const auto& [file, content] : c.after)
            EXPECT_EQ(folder.exists(file) ? folder.read(file) : "", content)
                << (c.journal ? c.journal : "none");
        EXPECT_TRUE(folder.exists("Round 2 - main/keep.tmp-1"));
        EXPECT_EQ(folder.read("cup.trm"), "old settings");
    }
}

} // namespace
} // namespace palavrine
