/*
 * Exercises the venue file store: writeVenues writes one CRLF-terminated line per venue, made of
 * the id, an optional [SN] marker and the name bytes, and readVenues fills the tournament's fixed
 * venue table back from such lines. The fixture points a Tournament at a temporary folder that
 * already holds a Data subfolder, so relative paths like Data/venues1-main.dat resolve inside it.
 * The tests cover the keep-unless-forced rule for writing, the latest-round rule of
 * writeRoundVenues, and how reading treats damaged, overlong, surplus, missing and empty input.
 */
#include "store/venues_file.h"

#include "model/tournament.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace palavrine {
namespace {

struct VenuesFileTest : ::testing::Test {
    test::TempFolder folder;
    Tournament tournament;

    void SetUp() override {
        tournament.folder = folder.path();
        // Writing a placeholder makes the Data folder exist, since a write under a missing folder
        // fails.
        folder.write("Data/.keep", "");
    }

    void addVenue(int32_t id, std::string_view name, bool specialNeeds) {
        // Fills the slot at venueCount and then advances the count, so venues keep the order they
        // were added in.
        Venue& venue = tournament.venues[static_cast<std::size_t>(tournament.venueCount++)];
        venue.id = id;
        venue.name.assignBytes(name);
        venue.specialNeeds = specialNeeds;
    }

    const Venue& venue(int index) const { return tournament.venues[static_cast<std::size_t>(index)]; }
};

TEST_F(VenuesFileTest, WritesOneLinePerVenueAndReadsThemBack) {
    addVenue(0, "Hall A", false);
    addVenue(7, "Hall B", true);
    addVenue(3, "Sal\xE9 1", false); // code-page byte kept as it is
    ASSERT_TRUE(writeVenues(tournament, "Data/venues1-main.dat", false));
    // Only venue 7 needs special access, so only its name is preceded by "[SN] "; the other lines
    // are just the id, a space and the name.
    EXPECT_EQ(folder.read("Data/venues1-main.dat"), "0 Hall A\r\n7 [SN] Hall B\r\n3 Sal\xE9 1\r\n");

    Tournament reread;
    reread.folder = folder.path();
    ASSERT_TRUE(readVenues(reread, "Data/venues1-main.dat"));
    ASSERT_EQ(reread.venueCount, 3);
    EXPECT_EQ(reread.venues[1].id, 7);
    EXPECT_TRUE(reread.venues[1].specialNeeds);
    EXPECT_EQ(reread.venues[1].name.view(), "Hall B");
    EXPECT_FALSE(reread.venues[2].specialNeeds);
    EXPECT_EQ(reread.venues[2].name.view(), "Sal\xE9 1");
    EXPECT_TRUE(reread.venuesLoaded);
    // nextVenueId is one past the largest id read: the ids are 0, 7 and 3, so it is 8.
    EXPECT_EQ(reread.nextVenueId, 8);
}

TEST_F(VenuesFileTest, KeepsAnExistingFileUnlessForced) {
    folder.write("Data/venues1-main.dat", "5 Old\r\n");
    addVenue(0, "New", false);
    // Without force, an existing file is left alone and the call still reports success.
    EXPECT_TRUE(writeVenues(tournament, "Data/venues1-main.dat", false));
    EXPECT_EQ(folder.read("Data/venues1-main.dat"), "5 Old\r\n");
    EXPECT_TRUE(writeVenues(tournament, "Data/venues1-main.dat", true));
    EXPECT_EQ(folder.read("Data/venues1-main.dat"), "0 New\r\n");
    // Forcing a write into a folder that does not exist reports failure.
    EXPECT_FALSE(writeVenues(tournament, "Missing/venues1-main.dat", true));
}

TEST_F(VenuesFileTest, RoundVenuesAreRewrittenOnlyInTheLatestRound) {
    tournament.roundsDone = 2;
    tournament.branch.assignBytes("final");
    addVenue(1, "Aula", false);
    // With two rounds done the file number is 3, and the branch name is part of the file name,
    // which gives Data/venues3-final.dat.
    folder.write("Data/venues3-final.dat", "9 Old\r\n");
    tournament.isLatestRound = false;
    // Outside the latest round the existing round file is kept, and the call still succeeds.
    EXPECT_TRUE(writeRoundVenues(tournament));
    EXPECT_EQ(folder.read("Data/venues3-final.dat"), "9 Old\r\n");
    tournament.isLatestRound = true;
    EXPECT_TRUE(writeRoundVenues(tournament));
    EXPECT_EQ(folder.read("Data/venues3-final.dat"), "1 Aula\r\n");
}

TEST_F(VenuesFileTest, ReadsDamagedLinesWithoutLosingTheRest) {
    // Slot 3 keeps its old name when the line's name is too long for a venue.
    tournament.venues[3].name.assignBytes("Old name");
    const std::string fortyCharacters(40, 'x');
    folder.write("Data/v.dat", "7 [SN] Hall B\n"
                               "\n"
                               "-1 Gone\n"
                               "12\tTab Room\r\n"
                               "9 " +
                                   fortyCharacters +
                                   "\n"
                                   "4 [SN]");
    // Six lines give five venues. The blank line still takes a slot, with id 0 and an empty name.
    // The line with id -1 takes none. A tab separates the id from the name just as a space does.
    // The last line needs no line break.
    ASSERT_TRUE(readVenues(tournament, "Data/v.dat"));
    ASSERT_EQ(tournament.venueCount, 5);

    EXPECT_EQ(venue(0).id, 7);
    EXPECT_TRUE(venue(0).specialNeeds);
    EXPECT_EQ(venue(0).name.view(), "Hall B");

    EXPECT_EQ(venue(1).id, 0);
    EXPECT_EQ(venue(1).name.view(), "");
    EXPECT_FALSE(venue(1).specialNeeds);

    EXPECT_EQ(venue(2).id, 12);
    EXPECT_EQ(venue(2).name.view(), "Tab Room");

    EXPECT_EQ(venue(3).id, 9);
    EXPECT_EQ(venue(3).name.view(), "Old name");

    EXPECT_EQ(venue(4).id, 4);
    EXPECT_TRUE(venue(4).specialNeeds);
    EXPECT_EQ(venue(4).name.view(), "");

    // The largest id kept is 12, so nextVenueId is 13; the dropped -1 plays no part.
    EXPECT_EQ(tournament.nextVenueId, 13);
}

TEST_F(VenuesFileTest, AnOverlongLineIsOneVenue) {
    // A 1500-byte name does not split its line into several venues, and the following line is
    // still read as venue 6.
    folder.write("Data/v.dat", "5 " + std::string(1500, 'y') + "\r\n6 Next\r\n");
    ASSERT_TRUE(readVenues(tournament, "Data/v.dat"));
    ASSERT_EQ(tournament.venueCount, 2);
    EXPECT_EQ(venue(0).id, 5);
    EXPECT_EQ(venue(1).id, 6);
    EXPECT_EQ(venue(1).name.view(), "Next");
}

TEST_F(VenuesFileTest, StopsAtTheCapacityOfTheTable) {
    std::string content;
    for (int id = 0; id < 130; ++id)
        content += std::to_string(id) + " Room\r\n";
    folder.write("Data/v.dat", content);
    ASSERT_TRUE(readVenues(tournament, "Data/v.dat"));
    // Reading stops once kMaxVenues slots are filled, even though more lines follow, and
    // nextVenueId comes out as 128.
    EXPECT_EQ(tournament.venueCount, kMaxVenues);
    EXPECT_EQ(tournament.nextVenueId, 128);
}

TEST_F(VenuesFileTest, MissingFileLeavesTheTableAndEmptyFileGivesNoVenue) {
    addVenue(2, "Kept", false);
    // A missing file returns false and leaves the table, its count and the loaded flag untouched.
    EXPECT_FALSE(readVenues(tournament, "Data/none.dat"));
    EXPECT_FALSE(tournament.venuesLoaded);
    EXPECT_EQ(tournament.venueCount, 1);
    EXPECT_EQ(venue(0).name.view(), "Kept");

    folder.write("Data/empty.dat", "");
    ASSERT_TRUE(readVenues(tournament, "Data/empty.dat"));
    EXPECT_TRUE(tournament.venuesLoaded);
    EXPECT_EQ(tournament.venueCount, 0);
    // With no venue read, nextVenueId is 1.
    EXPECT_EQ(tournament.nextVenueId, 1);
}

} // namespace
} // namespace palavrine
