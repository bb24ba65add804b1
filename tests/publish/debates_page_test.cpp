/*
 * Tests debatesPageHtml and WriteDebatesPage against one fixed round of two debates. DrawnRound
 * gives the motion and a venue name Latin-1 bytes (0xE9, 0xE4), which the page must show as UTF-8,
 * and uses names with '&' and '<' that must be escaped. Rows follow the order of the debates
 * array, so Hall comes first although it is venue index 1. The expected page is built from the
 * navigation helper, kTableHead and one literal row per debate.
 */
#include "publish/debates_page.h"

#include "model/tournament.h"
#include "publish/page_head.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// One team's result in a debate: its rank, each of the two speakers' points, and whether a
// substitute spoke.
struct Seat {
    int32_t rank;
    int32_t first;
    int32_t second;
    bool substituted = false;
};

// teamPoints is always set to the sum of the two speakers, so the page's third number, for example
// 78 + 80 = 158, is that sum.
void seat(Debate& debate, std::size_t p, Team* team, const Seat& result) {
    debate.teams[p] = team;
    debate.ranks[p] = result.rank;
    debate.speakerPoints[p][0] = result.first;
    debate.speakerPoints[p][1] = result.second;
    debate.teamPoints[p] = result.first + result.second;
    debate.substituted[p] = result.substituted;
}

// Seat 0 is the chair and higher seats sit on the panel. A null debate leaves the adjudicator out
// of every row.
void addAdjudicator(Tournament& tournament, const char* name, Debate* debate, int32_t panelPosition) {
    Adjudicator* adjudicator = tournament.addAdjudicator();
    adjudicator->name.assignUtf8(name);
    adjudicator->assignedDebate = debate;
    adjudicator->panelPosition = panelPosition;
}

// Two debates listed in the order of the venues in use, which here is not the order of the venue ids.
struct DrawnRound {
    test::TempFolder folder;
    Tournament tournament;

    DrawnRound() {
        tournament.folder = folder.path();
        tournament.teamSize = 2;
        tournament.teamsPerDebate = kPositions;
        tournament.motion = "Caf\xE9 & co";
        tournament.setVenue(0, "R\xE4um", false);
        tournament.setVenue(1, "Hall", false);
        std::vector<Team*> teams;
        for (const char* name : {"Alpha & Co", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta"})
            teams.push_back(tournament.addTeam(name, "One", "Two"));
        tournament.createDebates(2);
        Debate& hall = tournament.debates[0];
        Debate& room = tournament.debates[1];
        hall.venue = &tournament.venues[1];
        room.venue = &tournament.venues[0];
        seat(hall, 0, teams[0], {1, 78, 80});
        seat(hall, 1, teams[1], {2, 75, 76});
        seat(hall, 2, teams[2], {3, 72, 72, true});
        seat(hall, 3, teams[3], {4, 70, 71});
        seat(room, 0, teams[4], {2, 74, 74});
        seat(room, 1, teams[5], {1, 77, 77});
        seat(room, 2, teams[6], {4, 69, 70});
        seat(room, 3, teams[7], {3, 72, 73});
        // Uma is added before Rosa but sits in seat 2, so the expected panel lists Rosa first: the
        // panel follows the seat.
        addAdjudicator(tournament, "Quinn", &hall, 0);
        addAdjudicator(tournament, "Uma", &hall, 2);
        addAdjudicator(tournament, "Rosa", &hall, 1);
        addAdjudicator(tournament, "Sam <S>", &room, 0);
        // Tess has no debate, so she appears on neither row.
        addAdjudicator(tournament, "Tess", nullptr, -1);
    }
};

// The navigation block the page opens with, built the same way, so the expectations depend only on
// the table.
std::string navigation(int round, int count) {
    std::string page;
    WriteNavigation(page, false, PageKind::Debates, round, count);
    return page;
}

const char* const kTableHead =
    "<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr><td>Venue</td><td>Opening Gov.</td>"
    "<td>Opening Opp.</td><td>Closing Gov.</td><td>Closing Opp.</td><td>Chair</td><td>Panel</td></tr>\n";

// A substituted team shows "(0*)" in place of its rank and points. Room has only a chair, so its
// panel cell is empty.
TEST(DebatesPage, ShowsResultsSubstitutesAndEachDebatesPanel) {
    DrawnRound round;
    EXPECT_EQ(
        debatesPageHtml(round.tournament, 2, 3),
        navigation(2, 3) + "Motion: Caf\xC3\xA9 &amp; co<br><br>\n" + kTableHead +
            "<tr><td>Hall</td><td>Alpha &amp; Co (#1, 78/80, 158)</td><td>Beta (#2, 75/76, 151)</td>"
            "<td>Gamma (0*)</td><td>Delta (#4, 70/71, 141)</td><td>Quinn</td><td>Rosa<br>Uma<br></td></tr>\n"
            "<tr><td>R\xC3\xA4um</td><td>Epsilon (#2, 74/74, 148)</td><td>Zeta (#1, 77/77, 154)</td>"
            "<td>Eta (#4, 69/70, 139)</td><td>Theta (#3, 72/73, 145)</td><td>Sam "
            "&lt;S&gt;</td><td></td></tr>\n"
            "</table>\n</body>\n</html>\n");
}

TEST(DebatesPage, WithoutPointsEveryTeamShowsZeroAndAnEmptySeatShowsQuestionMarks) {
    DrawnRound round;
    for (Debate& debate : round.tournament.debates)
        debate.speakerPoints = {};
    round.tournament.debates[1].teams[1] = nullptr;
    const std::string page = debatesPageHtml(round.tournament, 1, 1);
    EXPECT_NE(page.find("<tr><td>Hall</td><td>Alpha &amp; Co (0)</td><td>Beta (0)</td><td>Gamma (0)</td>"
                        "<td>Delta (0)</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>Epsilon (0)</td><td>??? (0)</td>"), std::string::npos);
}

// After resetRound(false) there is no draw, so the write fails and the old file is left untouched.
TEST(DebatesPage, WritesTheWholePageButKeepsTheOldOneWithoutADraw) {
    DrawnRound round;
    const std::string path = "Round 2 - main/Debates In Round 2.html";
    round.folder.write(path, "old page");
    round.tournament.resetRound(false);
    EXPECT_FALSE(WriteDebatesPage(round.tournament, path, 2, 2));
    EXPECT_EQ(round.folder.read(path), "old page");

    DrawnRound drawn;
    drawn.folder.write(path, "old page");
    // With a draw the file holds exactly what debatesPageHtml returns. A path in a missing folder
    // makes the write fail.
    ASSERT_TRUE(WriteDebatesPage(drawn.tournament, path, 2, 2));
    EXPECT_EQ(drawn.folder.read(path), debatesPageHtml(drawn.tournament, 2, 2));
    EXPECT_FALSE(WriteDebatesPage(drawn.tournament, "No such folder/page.html", 2, 2));
}

} // namespace
} // namespace palavrine
