#include "store/paths.h"

#include "model/tournament.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(RoundFolder, CreatesTheFolderOnceAndNamesIt) {
    test::TempFolder folder;
    Tournament t;
    t.folder = folder.path();
    const char* name = roundFolderPath(t, 3, "main");
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Round 3 - main");
    EXPECT_TRUE(folder.exists("Round 3 - main"));
    EXPECT_STREQ(roundFolderPath(t, 3, "main"), "Round 3 - main");
    folder.write("Round 4 - main", "a file in the way");
    EXPECT_EQ(roundFolderPath(t, 4, "main"), nullptr);
}

} // namespace
} // namespace palavrine
