/*
 * Tests the plain-text debates file of a round and its XML export. The fixture builds a tournament
 * in a temporary folder with eight teams, two venues and five adjudicators. drawTwoDebates fills a
 * two-debate draw whose written form is kTwoDebates, and readFile stores given text under the
 * round's data name and reads it through readDebates. Reading resolves team idents, venue ids and
 * adjudicator ids back to the fixture's objects, so tests compare pointers. Input that is
 * incomplete or names something unknown still reads without error but leaves
 * tournament.debatesLoaded false; only a refused header makes readDebates fail.
 */
#include "store/debates_file.h"

#include "model/tournament.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace palavrine {
namespace {

// Eight teams (idents 0..7), venues with ids 4 and 9, five adjudicators (ids 0..4).
struct DebatesFileTest : ::testing::Test {
    // Each test gets a fresh temporary folder. SetUp makes it the tournament folder, so the
    // relative "Data/..." names used below resolve inside it.
    test::TempFolder folder;
    Tournament tournament;

    void SetUp() override {
        tournament.folder = folder.path();
        // Two speakers per team means each team line of the file carries two speaker-point fields.
        // ReadsAsManySpeakersAsTheTeamSize raises this to three.
        tournament.teamSize = 2;
        tournament.teamsPerDebate = 4;
        // Writing a placeholder creates the Data folder. Without it writeDebates fails, as the
        // last check of MissingVenueOrTeamIsWrittenAsMinusOneAndMarksTheRound shows for a missing
        // folder.
        folder.write("Data/.keep", "");
        for (int i = 0; i < 8; ++i)
            tournament.addTeam("Team " + std::to_string(i), "A", "B");
        addVenue(4, "Hall A");
        addVenue(9, "Hall B");
        for (int i = 0; i < 5; ++i)
            tournament.addAdjudicator();
    }

    // Fills the next free slot of the fixed venue table and counts it. The id is set apart from
    // the slot, so slot 0 holds id 4 and slot 1 holds id 9; the file names venues by id, never by
    // slot.
    void addVenue(int32_t id, std::string_view name) {
        Venue& venue = tournament.venues[static_cast<std::size_t>(tournament.venueCount++)];
        venue.id = id;
        venue.name.assignBytes(name);
    }

    Team& team(int32_t ident) { return *tournament.findTeam(ident); }
    Adjudicator& adjudicator(int32_t id) { return *tournament.findAdjudicator(id); }

    // Sets both halves of a seat. The writer lists adjudicators by seat and then by debate, so
    // with the seats below the lines come out for adjudicators 1, 2, 0, 3.
    void seat(int32_t id, Debate& debate, int panelPosition) {
        adjudicator(id).assignedDebate = &debate;
        adjudicator(id).panelPosition = panelPosition;
    }

    // The draw of two debates: the first with results, a substitute and a pull-up; the second not
    // yet entered. Panels are listed out of seat order so the writer has to sort them.
    void drawTwoDebates() {
        ASSERT_TRUE(tournament.createDebates(2));
        tournament.repeatless = 3;
        tournament.motion = "This House would test & <see>";
        Debate& first = tournament.debates[0];
        first.venue = &tournament.venues[0];
        // Teams are in seat order with ranks 1 to 4. The file stores each result as 4 minus the
        // rank, so these become the fields 3, 2, 1 and 0.
        first.teams = {&team(3), &team(7), &team(0), &team(5)};
        first.ranks = {1, 2, 3, 4};
        // The writer shows a substituted seat by wrapping its field in parentheses, here "(2)".
        first.substituted[1] = true;
        first.speakerPoints[0] = {75, 78, 0, 0};
        first.speakerPoints[1] = {70, 71, 0, 0};
        first.speakerPoints[2] = {74, 70, 0, 0};
        first.speakerPoints[3] = {69, 72, 0, 0};
        // A pulled-up team gets a trailing "p" on its field, giving "(2)p".
        team(7).pulledUp = true;
        // The second debate has no ranks or points. Each of its team lines carries the field 4,
        // meaning no result, and zero speaker points.
        Debate& second = tournament.debates[1];
        second.venue = &tournament.venues[1];
        second.teams = {&team(1), &team(2), &team(4), &team(6)};
        // Seated out of order on purpose: seat 1 of the second debate is set before seat 0, so the
        // writer must sort.
        seat(0, second, 1);
        seat(1, first, 0);
        seat(2, second, 0);
        seat(3, first, 1);
    }

    // readDebates returns true even when the content flags problems. Only debatesLoaded tells a
    // complete read from a partial one.
    bool readFile(std::string_view content) {
        folder.write("Data/debates1-main.dat", content);
        return readDebates(tournament, "Data/debates1-main.dat");
    }
};

// The header holds the debate count, repeatless and the motion as the rest of the line. Each
// debate is a venue id line, then one line per team (ident, result field, speaker points), then a
// blank line. After the debates comes one "adjudicator venue" pair per seated adjudicator. For
// example, team 3 ranked 1 gives the field 4 − 1 = 3.
const char* const kTwoDebates = "2 3 This House would test & <see>\r\n"
                                "4\r\n"
                                "3 3 75 78\r\n"
                                "7 (2)p 70 71\r\n"
                                "0 1 74 70\r\n"
                                "5 0 69 72\r\n"
                                "\r\n"
                                "9\r\n"
                                "1 4 0 0\r\n"
                                "2 4 0 0\r\n"
                                "4 4 0 0\r\n"
                                "6 4 0 0\r\n"
                                "\r\n"
                                "1 4\r\n"
                                "2 9\r\n"
                                "0 9\r\n"
                                "3 4\r\n";

TEST_F(DebatesFileTest, WritesTheDrawAndReadsItBackUnchanged) {
    drawTwoDebates();
    ASSERT_TRUE(writeDebates(tournament, "Data/debates1-main.dat"));
    EXPECT_TRUE(tournament.debatesLoaded);
    EXPECT_EQ(folder.read("Data/debates1-main.dat"), kTwoDebates);

    // Cleared so the check below proves that the read takes pulled-up status from the "p" suffix.
    team(7).pulledUp = false;
    ASSERT_TRUE(readDebates(tournament, "Data/debates1-main.dat"));
    EXPECT_TRUE(tournament.debatesLoaded);
    ASSERT_EQ(tournament.debateCount(), 2);
    EXPECT_EQ(tournament.repeatless, 3);
    EXPECT_EQ(tournament.motion, "This House would test & <see>");
    const Debate& first = tournament.debates[0];
    EXPECT_EQ(first.venue, &tournament.venues[0]);
    // A venue read from the file is tied back to the debate that names it and marked selected.
    EXPECT_EQ(tournament.venues[0].debate, &first);
    EXPECT_TRUE(tournament.venues[1].selected);
    EXPECT_EQ(first.teams[1], &team(7));
    EXPECT_EQ(first.ranks, (std::array<int32_t, 4>{1, 2, 3, 4}));
    // Rank points are the stored field, so ranks 1..4 give 3, 2, 1, 0.
    EXPECT_EQ(first.roundRankPoints, (std::array<double, 4>{3, 2, 1, 0}));
    // Team points are summed on reading: 75 + 78 = 153, 70 + 71 = 141, 74 + 70 = 144, 69 + 72 =
    // 141.
    EXPECT_EQ(first.teamPoints, (std::array<int32_t, 4>{153, 141, 144, 141}));
    EXPECT_EQ(first.substituted, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(team(7).pulledUp);
    // currentPosition is the team's seat index within its debate; team 5 sits fourth.
    EXPECT_EQ(team(5).currentPosition, 3);
    EXPECT_EQ(adjudicator(1).assignedDebate, &first);
    EXPECT_EQ(adjudicator(1).panelPosition, 0);
    EXPECT_EQ(adjudicator(3).panelPosition, 1);
    // Each adjudicator line takes the next free seat of the debate held at that venue. Adjudicator
    // 0 comes after 2 at venue 9, so it sits at seat 1.
    EXPECT_EQ(adjudicator(0).assignedDebate, &tournament.debates[1]);
    EXPECT_EQ(adjudicator(0).panelPosition, 1);
    // Adjudicator 4 is named by no line and stays unseated.
    EXPECT_EQ(adjudicator(4).assignedDebate, nullptr);

    // Writing again gives the same bytes, so nothing is lost between the writer and the reader.
    ASSERT_TRUE(writeDebates(tournament, "Data/debates1-main.dat"));
    EXPECT_EQ(folder.read("Data/debates1-main.dat"), kTwoDebates);
}

TEST_F(DebatesFileTest, ExportsTheRoundAsIsoLatinXml) {
    drawTwoDebates();
    // With its venue gone, the second debate is exported with venue="-1", and its adjudicators are
    // left out of the pair list.
    tournament.debates[1].venue = nullptr;
    ASSERT_TRUE(exportDebates(tournament, "Data/debates1-main.xml"));
    EXPECT_FALSE(tournament.debatesLoaded);
    // Each team carries its rank points and one speaker element per member, numbered from 0. A
    // substituted team has an empty substituted element before its speakers.
    std::string expected = "<?xml version='1.0' encoding='iso-8859-1'?>\r\n"
                           "<deb_round knockout=\"no\" repeatless=\"3\">\r\n"
                           "  <motion>This House would test & <see></motion>\r\n"
                           "  <debate venue=\"4\">\r\n"
                           "    <team id=\"3\" rankpts=\"3\">\r\n"
                           "      <speaker id=\"0\" points=\"75\"/>\r\n"
                           "      <speaker id=\"1\" points=\"78\"/>\r\n"
                           "    </team>\r\n"
                           "    <team id=\"7\" rankpts=\"2\">\r\n"
                           "      <substituted/>\r\n"
                           "      <speaker id=\"0\" points=\"70\"/>\r\n"
                           "      <speaker id=\"1\" points=\"71\"/>\r\n"
                           "    </team>\r\n"
                           "    <team id=\"0\" rankpts=\"1\">\r\n"
                           "      <speaker id=\"0\" points=\"74\"/>\r\n"
                           "      <speaker id=\"1\" points=\"70\"/>\r\n"
                           "    </team>\r\n"
                           "    <team id=\"5\" rankpts=\"0\">\r\n"
                           "      <speaker id=\"0\" points=\"69\"/>\r\n"
                           "      <speaker id=\"1\" points=\"72\"/>\r\n"
                           "    </team>\r\n"
                           "  </debate>\r\n"
                           "  <debate venue=\"-1\">\r\n";
    // The four unentered teams of the second debate, each with rankpts 4 and zero points.
    for (int ident : {1, 2, 4, 6})
        expected += "    <team id=\"" + std::to_string(ident) +
                    "\" rankpts=\"4\">\r\n"
                    "      <speaker id=\"0\" points=\"0\"/>\r\n"
                    "      <speaker id=\"1\" points=\"0\"/>\r\n"
                    "    </team>\r\n";
    // Only the adjudicators of the debate that has a venue appear, in seat order: 1 then 3.
    expected += "  </debate>\r\n"
                "  <adjudicators>\r\n"
                "    <pair adj=\"1\" venue=\"4\"/>\r\n"
                "    <pair adj=\"3\" venue=\"4\"/>\r\n"
                "  </adjudicators>\r\n"
                "</deb_round>\r\n";
    EXPECT_EQ(folder.read("Data/debates1-main.xml"), expected);
}

TEST_F(DebatesFileTest, MissingVenueOrTeamIsWrittenAsMinusOneAndMarksTheRound) {
    ASSERT_TRUE(tournament.createDebates(1));
    Debate& debate = tournament.debates[0];
    // A draw with an empty second seat and no venue. Both are written as -1, and the round is not
    // counted as loaded.
    debate.teams = {&team(0), nullptr, &team(2), &team(3)};
    team(2).pulledUp = true;
    ASSERT_TRUE(writeDebates(tournament, "Data/d.dat"));
    EXPECT_FALSE(tournament.debatesLoaded);
    // "1 0 " is count 1, repeatless 0 and the empty motion after its separating blank. The
    // pulled-up team without a result writes "4p".
    EXPECT_EQ(folder.read("Data/d.dat"), "1 0 \r\n-1\r\n0 4 0 0\r\n-1 4 0 0\r\n2 4p 0 0\r\n3 4 0 0\r\n\r\n");
    // A folder that does not exist makes the write fail.
    EXPECT_FALSE(writeDebates(tournament, "Missing/d.dat"));
}

TEST_F(DebatesFileTest, ReadsRankFieldsWithSubstitutesAndPullUps) {
    // A ninth team, ident 8, that the draw never names; reading must mark it inactive.
    tournament.addTeam("Not drawn", "C", "D");
    // Extra blanks before the motion are skipped. "(2)" is substituted with rank 4 − 2 = 2, "1p"
    // is rank 3 and pulled up, "4" is no result, and "7" is out of range.
    ASSERT_TRUE(readFile("1 0   Motion text\n4\n0 (2) 70 70\n1 1p 71 71\n2 4 72 72\n3 7 73 73\n"));
    EXPECT_EQ(tournament.motion, "Motion text");
    const Debate& debate = tournament.debates[0];
    EXPECT_TRUE(debate.substituted[0]);
    EXPECT_EQ(debate.ranks[0], 2);
    EXPECT_FALSE(team(0).pulledUp);
    EXPECT_EQ(debate.ranks[1], 3);
    EXPECT_TRUE(team(1).pulledUp);
    EXPECT_EQ(debate.ranks[2], 0);
    // 7 is no rank the format can hold: no result, and the round is flagged.
    EXPECT_EQ(debate.ranks[3], 0);
    EXPECT_FALSE(tournament.debatesLoaded);
    // A team without a result keeps the field 4 as its rank points.
    EXPECT_EQ(debate.roundRankPoints[2], 4);
    // Reading sets active for exactly the teams placed in the draw, so activeTeamCount becomes 4.
    for (int ident = 0; ident < 4; ++ident)
        EXPECT_TRUE(team(ident).active);
    for (int ident = 4; ident < 9; ++ident)
        EXPECT_FALSE(team(ident).active) << ident;
    EXPECT_EQ(tournament.activeTeamCount, 4);
}

TEST_F(DebatesFileTest, FlagsDoubledVenuesAndUnknownTeams) {
    // The second debate names venue 4 again and an unknown team, 99.
    ASSERT_TRUE(readFile("2 0 M\n4\n0 4 0 0\n1 4 0 0\n2 4 0 0\n3 4 0 0\n\n"
                         "4\n4 4 0 0\n5 4 0 0\n99 4 0 0\n7 4 0 0\n\n"));
    EXPECT_FALSE(tournament.debatesLoaded);
    // The repeated venue is still set on the second debate, but the venue stays tied to the first
    // one.
    EXPECT_EQ(tournament.debates[1].venue, &tournament.venues[0]);
    EXPECT_EQ(tournament.venues[0].debate, &tournament.debates[0]);
    // The unknown ident leaves its seat empty, and the team after it is still read.
    EXPECT_EQ(tournament.debates[1].teams[2], nullptr);
    EXPECT_EQ(tournament.debates[1].teams[3], &team(7));
}

TEST_F(DebatesFileTest, RefusesDebateCountsBeyondTheTable) {
    // 129 debates is more than the table takes, and -1 is negative. An empty file, and a header
    // without repeatless and motion, are refused too. A refused header reads nothing, so
    // hasDebates and debatesLoaded both stay false.
    for (const char* content : {"129 0 M\n", "-1 0 M\n", "", "3\n"}) {
        SCOPED_TRACE(content);
        EXPECT_FALSE(readFile(content));
        EXPECT_FALSE(tournament.hasDebates);
        EXPECT_FALSE(tournament.debatesLoaded);
    }
}

TEST_F(DebatesFileTest, TruncatedFileKeepsWhatWasRead) {
    // The second debate's team line stops after one speaker point, and the file ends there.
    ASSERT_TRUE(readFile("2 0 M\n4\n0 3 70 70\n1 2 71 71\n2 1 72 72\n3 0 73 73\n\n9\n4 3 70\n"));
    EXPECT_FALSE(tournament.debatesLoaded);
    ASSERT_EQ(tournament.debateCount(), 2);
    // The complete first debate keeps its totals: 73 + 73 = 146.
    EXPECT_EQ(tournament.debates[0].teamPoints[3], 146);
    // What was read before the end stays: team 4 is placed, and the remaining seats stay empty.
    EXPECT_EQ(tournament.debates[1].teams[0], &team(4));
    EXPECT_EQ(tournament.debates[1].teams[1], nullptr);
}

TEST_F(DebatesFileTest, ClampsRepeatless) {
    // Repeatless is clamped into 0..15. A header with zero debates is a complete file, so the
    // round counts as loaded.
    ASSERT_TRUE(readFile("0 99 M\n"));
    EXPECT_EQ(tournament.repeatless, 15);
    EXPECT_TRUE(tournament.debatesLoaded);
    ASSERT_TRUE(readFile("0 -3 M\n"));
    EXPECT_EQ(tournament.repeatless, 0);
}

TEST_F(DebatesFileTest, PlacesPanelsOncePerPairAndIgnoresVenuesOutsideTheFormat) {
    // Venue 300 is in the table, yet the reader does not seat adjudicators at it.
    addVenue(300, "Annex");
    const std::string draw = "2 0 M\n4\n0 4 0 0\n1 4 0 0\n2 4 0 0\n3 4 0 0\n\n"
                             "9\n4 4 0 0\n5 4 0 0\n6 4 0 0\n7 4 0 0\n\n";
    // Of the panel lines only "0 4" and "1 9" seat anyone. The line naming that venue, a negative
    // venue, an unknown adjudicator and a line with no venue are all skipped without marking the
    // round.
    ASSERT_TRUE(readFile(draw + "0 4\n1 9\n2 300\n3 -5\n77 4\n4"));
    EXPECT_TRUE(tournament.debatesLoaded);
    EXPECT_EQ(adjudicator(0).assignedDebate, &tournament.debates[0]);
    EXPECT_EQ(adjudicator(0).panelPosition, 0);
    EXPECT_EQ(adjudicator(1).assignedDebate, &tournament.debates[1]);
    EXPECT_EQ(adjudicator(1).panelPosition, 0);
    for (int id : {2, 3, 4}) {
        EXPECT_EQ(adjudicator(id).assignedDebate, nullptr) << id;
        // Skipped adjudicators keep seat -1.
        EXPECT_EQ(adjudicator(id).panelPosition, -1) << id;
    }
}

TEST_F(DebatesFileTest, AnAdjudicatorNamedTwiceKeepsTheFirstSeat) {
    const std::string draw = "2 0 M\n4\n0 4 0 0\n1 4 0 0\n2 4 0 0\n3 4 0 0\n\n"
                             "9\n4 4 0 0\n5 4 0 0\n6 4 0 0\n7 4 0 0\n\n";
    // Adjudicator 0 appears three times, and the later lines naming it are skipped. Adjudicator 1
    // still takes the second seat at venue 4.
    ASSERT_TRUE(readFile(draw + "0 4\n2 9\n1 4\n0 9\n0 4\n"));
    EXPECT_EQ(adjudicator(0).assignedDebate, &tournament.debates[0]);
    EXPECT_EQ(adjudicator(0).panelPosition, 0);
    EXPECT_EQ(adjudicator(1).panelPosition, 1);
    EXPECT_EQ(adjudicator(2).panelPosition, 0);
}

TEST_F(DebatesFileTest, ReadsAsManySpeakersAsTheTeamSize) {
    tournament.teamSize = 3;
    // With team size 3 each team line is read with three speaker fields, and CRLF line ends are
    // accepted.
    ASSERT_TRUE(readFile("1 0 M\r\n4\r\n0 3 70 71 72\r\n1 2 60 60 60\r\n2 1 50 50 50\r\n3 0 1 2 3\r\n\r\n"));
    EXPECT_TRUE(tournament.debatesLoaded);
    const Debate& debate = tournament.debates[0];
    EXPECT_EQ(debate.teamSize, 3);
    EXPECT_EQ(debate.speakerPoints[0], (std::array<int32_t, 4>{70, 71, 72, 0}));
    // The totals trace as 70 + 71 + 72 = 213, 3 × 60 = 180, 3 × 50 = 150 and 1 + 2 + 3 = 6.
    EXPECT_EQ(debate.teamPoints, (std::array<int32_t, 4>{213, 180, 150, 6}));
    EXPECT_EQ(tournament.motion, "M");
}

TEST_F(DebatesFileTest, LatestRoundLooksAcrossBranches) {
    // With no debates files the latest round is 0.
    EXPECT_EQ(latestDebatesRound(tournament), 0);
    folder.write("Data/debates1-main.dat", "");
    folder.write("Data/debates2-main.dat", "");
    // The highest round number among the .dat debates files of any branch counts, so round 3 of
    // branch "other" beats round 2 of "main". The XML file of round 7 and the teams file of round
    // 9 are not counted.
    folder.write("Data/debates3-other.dat", "");
    folder.write("Data/debates7-main.xml", "");
    folder.write("Data/teams9-main.xml", "");
    EXPECT_EQ(latestDebatesRound(tournament), 3);
}

} // namespace
} // namespace palavrine
