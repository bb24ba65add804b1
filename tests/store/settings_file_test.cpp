/*
 * Tests the settings file of a tournament, made of "key = value" lines and bare flag words.
 * writeSettings puts name, round count, branch and break parameters first, then only the flags
 * that differ from the defaults, then one line per venue, all ended by CRLF. readSettings accepts
 * LF endings, comments and unknown lines, and it cuts or ignores out-of-range values. A file it
 * rejects resets the tournament, while a missing file leaves it as it was. readText seeds a name
 * so each test can tell these outcomes apart.
 */
#include "store/settings_file.h"

#include "model/tournament.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace palavrine {
namespace {

using test::TempFolder;

// Reads `content` as a settings file into a tournament that already has a name, so that a rejected
// file can be told apart from one that was never read.
bool readText(const TempFolder& folder, Tournament& tournament, const std::string& content) {
    folder.write("cup.trm", content);
    // A rejected file must clear this name, and a missing file must keep it.
    tournament.name = "Previous";
    return readSettings(tournament, folder.file("cup.trm"));
}

TEST(SettingsFile, WritesEveryLineInOrderWithCrLf) {
    TempFolder folder;
    Tournament tournament;
    tournament.fileName = folder.file("cup.trm");
    tournament.name = "Spring Open";
    tournament.roundsDone = 3;
    tournament.branch.assignBytes("main");
    tournament.breakRounds = 4;
    tournament.breakSize = 8;
    // Each option set away from its default is written as a bare word: noWUDC, optimizePullups,
    // adjudAttribs.
    tournament.wudcRules = false;
    tournament.drawOptions.optimizePullups = true;
    tournament.adjudAttribs = true;
    tournament.setVenue(0, "Room A", false);
    tournament.setVenue(1, "Room B", true);

    ASSERT_TRUE(writeSettings(tournament));
    EXPECT_EQ(folder.read("cup.trm"),
              "name = Spring Open\r\nroundsdone = 3\r\nbranch = main\r\nbreakpar = 4 8\r\n"
              "noWUDC\r\noptimizePullups\r\nadjudAttribs\r\n"
              "venue = Room A\r\nvenue = Room B\r\n");

    // With the defaults back and no venues, the flag and venue lines disappear entirely.
    tournament.wudcRules = true;
    tournament.drawOptions.optimizePullups = false;
    tournament.adjudAttribs = false;
    tournament.venueCount = 0;
    ASSERT_TRUE(writeSettings(tournament));
    EXPECT_EQ(folder.read("cup.trm"),
              "name = Spring Open\r\nroundsdone = 3\r\nbranch = main\r\nbreakpar = 4 8\r\n");
}

TEST(SettingsFile, RoundTripKeepsRulesAndGivesVenueIdsInTableOrder) {
    TempFolder folder;
    Tournament written;
    written.fileName = folder.file("cup.trm");
    written.name = "Round Trip";
    written.roundsDone = 2;
    written.branch.assignBytes("b2");
    written.breakRounds = 5;
    written.breakSize = 16;
    written.wudcRules = false;
    written.drawOptions.optimizePullups = true;
    for (int i = 0; i < 3; ++i)
        written.setVenue(i, "Hall " + std::to_string(i + 1), false);
    ASSERT_TRUE(writeSettings(written));

    Tournament read;
    // The reader numbers venues from 0 in line order and sets nextVenueId to the count, 3,
    // whatever it held before.
    read.nextVenueId = 40;
    ASSERT_TRUE(readSettings(read, folder.file("cup.trm")));
    EXPECT_EQ(read.fileName, folder.file("cup.trm"));
    EXPECT_EQ(read.name, "Round Trip");
    EXPECT_EQ(read.roundsDone, 2);
    EXPECT_EQ(read.branch.view(), "b2");
    EXPECT_EQ(read.breakRounds, 5);
    EXPECT_EQ(read.breakSize, 16);
    EXPECT_FALSE(read.wudcRules);
    EXPECT_TRUE(read.drawOptions.optimizePullups);
    // adjudAttribs was never written, so it reads as false.
    EXPECT_FALSE(read.adjudAttribs);
    ASSERT_EQ(read.venueCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.venues[i].name.view(), "Hall " + std::to_string(i + 1));
        EXPECT_EQ(read.venues[i].id, i);
    }
    EXPECT_EQ(read.nextVenueId, 3);
}

TEST(SettingsFile, ReadsLfLinesCommentsAndLenientKeys) {
    TempFolder folder;
    Tournament tournament;
    // The # line is a comment even though it holds "name =". Blanks after = are skipped. "venue ="
    // with nothing after still adds a venue with an empty name and the next id, 1. Lines without a
    // known key are ignored.
    ASSERT_TRUE(readText(folder, tournament,
                         "# name = Not this = one\n"
                         "name = Spring Open\n"
                         "roundsdone = 3\n"
                         "teamsize = 3\n"
                         "branch =   main\n"
                         "breakpar = 4 8\n"
                         "venue = Room A\n"
                         "venue =\n"
                         "something else\n"
                         "colour = blue\n"));
    EXPECT_EQ(tournament.name, "Spring Open");
    EXPECT_EQ(tournament.roundsDone, 3);
    EXPECT_EQ(tournament.teamSize, 3);
    EXPECT_EQ(tournament.branch.view(), "main");
    EXPECT_EQ(tournament.breakRounds, 4);
    EXPECT_EQ(tournament.breakSize, 8);
    ASSERT_EQ(tournament.venueCount, 2);
    EXPECT_EQ(tournament.venues[0].name.view(), "Room A");
    EXPECT_EQ(tournament.venues[1].name.view(), "");
    EXPECT_EQ(tournament.venues[1].id, 1);
    // There is no noWUDC line, so WUDC rules stay on.
    EXPECT_TRUE(tournament.wudcRules);
    EXPECT_FALSE(tournament.drawOptions.optimizePullups);
}

TEST(SettingsFile, RejectedFilesLeaveNoTournamentOpen) {
    // The name, roundsdone and branch lines are all needed; each case below lacks one or breaks a
    // limit.
    const std::string required = "name = Cup\r\nroundsdone = 1\r\nbranch = main\r\n";
    std::string tooManyVenues = required;
    for (int i = 0; i < kMaxVenues + 1; ++i)
        tooManyVenues += "venue = Room " + std::to_string(i) + "\r\n";
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"no name line", "roundsdone = 1\r\nbranch = main\r\n"},
        {"no branch line", "name = Cup\r\nroundsdone = 1\r\n"},
        {"name with nothing after =", "name =  \r\nroundsdone = 1\r\nbranch = main\r\n"},
        {"breakpar with one number", required + "breakpar = 4\r\n"},
        {"more venues than the table holds", tooManyVenues},
        {"a negative round count", "name = Cup\r\nroundsdone = -2\r\nbranch = main\r\n"},
        {"a runaway round count", "name = Cup\r\nroundsdone = 2000000000\r\nbranch = main\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Tournament tournament;
        // Set before reading to prove that rejection resets the count to 0 rather than leaving it.
        tournament.roundsDone = 7;
        EXPECT_FALSE(readText(folder, tournament, c.content));
        EXPECT_EQ(tournament.name, "");
        EXPECT_EQ(tournament.fileName, "");
        EXPECT_EQ(tournament.roundsDone, 0);
        EXPECT_EQ(tournament.venueCount, 0);
        // A rejected read also puts the branch back to "main".
        EXPECT_EQ(tournament.branch.view(), "main");
    }
}

TEST(SettingsFile, ExactlyAFullVenueTableIsAccepted) {
    TempFolder folder;
    Tournament tournament;
    std::string content = "name = Cup\r\nroundsdone = 0\r\nbranch = main\r\n";
    for (int i = 0; i < kMaxVenues; ++i)
        content += "venue = Room " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(readText(folder, tournament, content));
    EXPECT_EQ(tournament.venueCount, kMaxVenues);
    // Ids still run 0..kMaxVenues-1 for a full table.
    EXPECT_EQ(tournament.venues[kMaxVenues - 1].id, kMaxVenues - 1);
}

TEST(SettingsFile, MissingFileChangesNothing) {
    TempFolder folder;
    Tournament tournament;
    tournament.name = "Still open";
    tournament.fileName = "/somewhere/else.trm";
    // A file that cannot be opened returns false before touching the tournament.
    EXPECT_FALSE(readSettings(tournament, folder.file("absent.trm")));
    EXPECT_EQ(tournament.name, "Still open");
    EXPECT_EQ(tournament.fileName, "/somewhere/else.trm");
}

TEST(SettingsFile, OutOfRangeValuesAreCutOrIgnored) {
    TempFolder folder;
    Tournament tournament;
    const std::string longVenue(80, 'v');
    const std::string longBranch(200, 'b');
    ASSERT_TRUE(readText(folder, tournament,
                         "name = Cup\r\nroundsdone = 1\r\nbranch = " + longBranch +
                             "\r\nteamsize = 9\r\nbreakpar = 150 8\r\nvenue = " + longVenue + "\r\n"));
    // teamsize 9 is ignored, so the size stays 2, and breakpar 150 is cut to 99.
    EXPECT_EQ(tournament.teamSize, 2);
    EXPECT_EQ(tournament.breakRounds, 99);
    // Venue names keep 63 bytes and the branch keeps 127.
    EXPECT_EQ(tournament.venues[0].name.view(), longVenue.substr(0, 63));
    EXPECT_EQ(tournament.branch.view(), longBranch.substr(0, 127));

    ASSERT_TRUE(
        readText(folder, tournament, "name = Cup\r\nroundsdone = 1\r\nbranch = main\r\nbreakpar = -3 4\r\n"));
    // A negative break round count becomes 0 while the break size is kept.
    EXPECT_EQ(tournament.breakRounds, 0);
    EXPECT_EQ(tournament.breakSize, 4);
}

TEST(SettingsFile, OverlongLineIsCutAndItsRestNeverReadAsALine) {
    TempFolder folder;
    Tournament tournament;
    // The reader holds 510 bytes of a line. "name = " takes 7, so the name keeps 503, and the part
    // past the limit is thrown away up to the line end.
    const std::string longName(600, 'N');
    // The tail of the comment would name the tournament if it were taken for a line of its own.
    const std::string comment = "#" + std::string(509, 'x') + "name = Injected";
    ASSERT_TRUE(
        readText(folder, tournament,
                 "name = " + longName + "\r\n" + comment + "\r\nroundsdone = 1\r\nbranch = main\r\n"));
    EXPECT_EQ(tournament.name, longName.substr(0, 510 - 7));

    const std::string hiddenName =
        "#" + std::string(600, 'x') + "name = Injected\r\nroundsdone = 1\r\nbranch = main\r\n";
    // The only name line is hidden in an overlong comment, so there is no name and the file is
    // rejected.
    EXPECT_FALSE(readText(folder, tournament, hiddenName));
}

TEST(SettingsFile, LineBreaksInsideValuesCannotAddLines) {
    TempFolder folder;
    Tournament tournament;
    tournament.fileName = folder.file("cup.trm");
    // The writer turns the CR and LF of a value into blanks. This stays one name line, and the
    // real roundsdone line, 0, is the only one read.
    tournament.name = "Cup\r\nroundsdone = 9";
    tournament.branch.assignBytes("main");
    ASSERT_TRUE(writeSettings(tournament));

    Tournament read;
    ASSERT_TRUE(readSettings(read, folder.file("cup.trm")));
    EXPECT_EQ(read.name, "Cup  roundsdone = 9");
    EXPECT_EQ(read.roundsDone, 0);
}

TEST(SettingsFile, WriteFailsWhenTheFolderIsMissing) {
    TempFolder folder;
    Tournament tournament;
    tournament.fileName = folder.file("missing/cup.trm");
    tournament.name = "Cup";
    // A folder that does not exist makes the write fail.
    EXPECT_FALSE(writeSettings(tournament));
}

} // namespace
} // namespace palavrine
