/*
 * Compares the HTML tab pages byte for byte against a small hand-built TabData. Each expected page
 * starts with the output of WriteNavigation for that page kind and round, then holds the page's
 * table or note. The team tab, speaker tab and statistics pages cover finished rounds only, while
 * the positions and motions pages cover drawn rounds. In these expectations, the last navigation
 * argument follows roundsFinished on the first group and roundsDrawn on the second.
 */
#include "publish/tab_pages.h"

#include "model/records.h"
#include "publish/page_head.h"
#include "results/tab_data.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// One team's input for smallTab, one entry per round in each per-round list.
struct TeamRow {
    std::string name;
    std::vector<std::string> speakers;
    std::vector<std::vector<int32_t>> speakerPoints; // [speaker][round - 1]
    std::vector<double> rankPoints;
    // Zero-based positions per round; kNoDebatePosition marks a round without a debate.
    std::vector<int32_t> positions;
    int32_t pullups = 0;
};

// Two rounds, the first finished, the second drawn. Beta and Gamma are level on both totals; Delta's
// second speaker scored nothing; Beta has no debate in round 2.
TabData smallTab() {
    const std::vector<TeamRow> rows = {
        {"Alpha & Co", {"Ann <A>", "Al"}, {{80, 0}, {80, 0}}, {3, 0}, {0, 2}},
        {"Beta", {"Bea", "Ben"}, {{75, 0}, {75, 0}}, {2, 0}, {1, kNoDebatePosition}},
        {"Gamma", {"Gus", "Gil"}, {{76, 0}, {74, 0}}, {2, 0}, {2, 0}},
        {"Delta", {"Dot", "Dan"}, {{70, 0}, {0, 0}}, {0, 0}, {3, 1}, 1},
    };
    TabData data;
    data.roundCount = 2;
    data.roundsFinished = 1;
    data.roundsDrawn = 2;
    data.teamSize = 2;
    data.roundBranches = {"main", "main"};
    for (const TeamRow& row : rows) {
        TeamTabEntry team;
        team.name = row.name;
        team.ident = static_cast<int32_t>(data.teams.size());
        team.speakerNames = row.speakers;
        team.speakerRoundPoints = row.speakerPoints;
        team.roundRankPoints = row.rankPoints;
        team.roundPositions = row.positions;
        team.pullups = row.pullups;
        // Only round 1 is finished, so each team's points are the sum of its two speakers there,
        // e.g. Alpha 80 + 80 = 160, and round 2 is zero.
        team.roundTeamPoints = {row.speakerPoints[0][0] + row.speakerPoints[1][0], 0};
        team.totalRankPoints = row.rankPoints[0];
        team.totalSpeakerPoints = team.roundTeamPoints[0];
        team.speakerTotals = {row.speakerPoints[0][0], row.speakerPoints[1][0]};
        // The map points each ident at the team's index; here ident and index are equal.
        data.teamIndexByIdent[team.ident] = static_cast<int>(data.teams.size());
        data.teams.push_back(team);
    }
    // The second motion is in ANSI; the motions page is expected to show it as UTF-8.
    data.motions = {"Motion one", "Caf\xE9 culture & <tea>"};
    // Read as counts[position][rank]: the first position is 1G with {1, 2, 0, 0}, giving 1/3 =
    // 33.3% first and 2/3 = 66.6% second, truncated to one decimal.
    data.allCounts = {{{1, 2, 0, 0}, {0, 0, 3, 0}, {1, 0, 0, 1}, {0, 1, 0, 2}}};
    data.roundCounts = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    // Eight scores with sum 530 give an average of 66.25, shown as 66.3.
    data.roundSpeakerPoints = {80, 80, 75, 75, 76, 74, 70, 0};
    // Ten scores with sum 673 give an average of 67.3; sorted, the element at index 5 is 75, which
    // is the expected median rather than the mean of the two middle values (74.5).
    data.allSpeakerPoints = {80, 80, 75, 75, 76, 74, 70, 0, 71, 72};
    return data;
}

std::string navigation(PageKind kind, int round, int count) {
    std::string page;
    // Writes the navigation header into an empty string, to be used as the start of an expected
    // page.
    WriteNavigation(page, false, kind, round, count);
    return page;
}

TEST(TabPages, TeamTabPlacesTiesAndShowsPullupsUnderWudcRules) {
    const TabData data = smallTab();
    // Beta and Gamma are level on rank and speaker points, so both take place 2 and Delta takes
    // place 4; the pull-up column appears only when the flag is set.
    EXPECT_EQ(
        teamTabPageHtml(data, 1, true),
        navigation(PageKind::TeamTab, 1, 1) +
            "<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr><td>Position</td>"
            "<td>Name</td><td>Total rank</td><td>Total speaker</td><td># Pull-ups</td><td>Speaker R1</td>"
            "<td>Rank R1</td></tr>\n"
            "<tr><td>1</td><td>Alpha &amp; "
            "Co</td><td>3</td><td>160</td><td>0</td><td>160</td><td>3</td></tr>\n"
            "<tr><td>2</td><td>Beta</td><td>2</td><td>150</td><td>0</td><td>150</td><td>2</td></tr>\n"
            "<tr><td>2</td><td>Gamma</td><td>2</td><td>150</td><td>0</td><td>150</td><td>2</td></tr>\n"
            "<tr><td>4</td><td>Delta</td><td>0</td><td>70</td><td>1</td><td>70</td><td>0</td></tr>\n"
            "</table></body></html>\n");
    const std::string withoutPullups = teamTabPageHtml(data, 1, false);
    EXPECT_EQ(withoutPullups.find("Pull-ups"), std::string::npos);
    EXPECT_NE(
        withoutPullups.find("<tr><td>4</td><td>Delta</td><td>0</td><td>70</td><td>70</td><td>0</td></tr>"),
        std::string::npos);
}

TEST(TabPages, SpeakerTabUsesTheGivenSeparatorAndAZeroAverageForNoPoints) {
    // The separator given replaces the decimal point in averages ("80,00"); Dan scored nothing and
    // still gets "0,00".
    EXPECT_EQ(
        speakerTabPageHtml(smallTab(), 1, ","),
        navigation(PageKind::SpeakerTab, 1, 1) +
            "<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr><td>Position</td>"
            "<td>Name</td><td>Team</td><td>Total points</td><td>Average</td><td>Round 1</td></tr>\n"
            "<tr><td>1</td><td>Ann &lt;A&gt;</td><td>Alpha &amp; "
            "Co</td><td>80</td><td>80,00</td><td>80</td></tr>\n"
            "<tr><td>1</td><td>Al</td><td>Alpha &amp; Co</td><td>80</td><td>80,00</td><td>80</td></tr>\n"
            "<tr><td>3</td><td>Gus</td><td>Gamma</td><td>76</td><td>76,00</td><td>76</td></tr>\n"
            "<tr><td>4</td><td>Bea</td><td>Beta</td><td>75</td><td>75,00</td><td>75</td></tr>\n"
            "<tr><td>4</td><td>Ben</td><td>Beta</td><td>75</td><td>75,00</td><td>75</td></tr>\n"
            "<tr><td>6</td><td>Gil</td><td>Gamma</td><td>74</td><td>74,00</td><td>74</td></tr>\n"
            "<tr><td>7</td><td>Dot</td><td>Delta</td><td>70</td><td>70,00</td><td>70</td></tr>\n"
            "<tr><td>8</td><td>Dan</td><td>Delta</td><td>0</td><td>0,00</td><td>0</td></tr>\n"
            "</table></body></html>\n");
}

TEST(TabPages, StatisticsShowBothTablesAndTheSpeakerPointFigures) {
    EXPECT_EQ(statisticsPageHtml(smallTab(), 1),
              navigation(PageKind::Statistics, 1, 1) +
                  "<table border='1' cellspacing='0' cellpadding='2'><tr><td>Up To This Round</td><td>1G</td>"
                  "<td>1O</td><td>2G</td><td>2O</td></tr>\n"
                  "<tr><td>1st</td><td>33.3&#37;</td><td>0&#37;</td><td>50&#37;</td><td>0&#37;</td></tr>\n"
                  "<tr><td>2nd</td><td>66.6&#37;</td><td>0&#37;</td><td>0&#37;</td><td>33.3&#37;</td></tr>\n"
                  "<tr><td>3rd</td><td>0&#37;</td><td>100&#37;</td><td>0&#37;</td><td>0&#37;</td></tr>\n"
                  "<tr><td>4th</td><td>0&#37;</td><td>0&#37;</td><td>50&#37;</td><td>66.6&#37;</td></tr>\n"
                  "<tr><td colspan='5'>&nbsp;</td></tr>"
                  "<tr><td>In This Round</td><td>1G</td><td>1O</td><td>2G</td><td>2O</td></tr>\n"
                  "<tr><td>1st</td><td>100&#37;</td><td>0&#37;</td><td>0&#37;</td><td>0&#37;</td></tr>\n"
                  "<tr><td>2nd</td><td>0&#37;</td><td>100&#37;</td><td>0&#37;</td><td>0&#37;</td></tr>\n"
                  "<tr><td>3rd</td><td>0&#37;</td><td>0&#37;</td><td>100&#37;</td><td>0&#37;</td></tr>\n"
                  "<tr><td>4th</td><td>0&#37;</td><td>0&#37;</td><td>0&#37;</td><td>100&#37;</td></tr>\n"
                  "</table><p>Speaker points this round: average = 66.3, median = 75</p>\n"
                  "<p>Speaker points, up to now: average = 67.3, median = 75</p>\n"
                  "</body></html>\n");

    TabData unranked = smallTab();
    // Zeroing this round's counts for the 2G position is enough for the whole page to show "No
    // statistics.".
    unranked.roundCounts[2] = {0, 0, 0, 0};
    EXPECT_EQ(statisticsPageHtml(unranked, 1),
              navigation(PageKind::Statistics, 1, 1) + "No statistics.<br></body></html>\n");
}

TEST(TabPages, UnfinishedRoundsShowOnlyTheNote) {
    const TabData data = smallTab();
    const std::string note = "Round not finished yet.</body></html>\n";
    // Round 2 is drawn but not finished, so the tab and statistics pages show only the note.
    EXPECT_EQ(teamTabPageHtml(data, 2, true), navigation(PageKind::TeamTab, 2, 1) + note);
    EXPECT_EQ(speakerTabPageHtml(data, 2, "."), navigation(PageKind::SpeakerTab, 2, 1) + note);
    EXPECT_EQ(statisticsPageHtml(data, 2), navigation(PageKind::Statistics, 2, 1) + note);

    TabData undrawn = data;
    undrawn.roundsDrawn = 1;
    EXPECT_EQ(positionsPageHtml(undrawn, 2),
              navigation(PageKind::Positions, 2, 1) + "Round not created yet.</body></html>\n");
}

TEST(TabPages, PositionsListEveryRoundAndTheRequiredPositions) {
    // Positions are printed one-based, a round without a debate as " - ", and "req" lists the
    // positions a team has not held yet, e.g. Alpha held 1 and 3, so it still needs 2 and 4.
    EXPECT_EQ(positionsPageHtml(smallTab(), 2),
              navigation(PageKind::Positions, 2, 2) +
                  "<table border='1' cellspacing='0' cellpadding='2' width='100%'>\n"
                  "<tr><td>Alpha &amp; Co</td><td>1</td><td>3</td><td>(req:  2 4)</td></tr>\n"
                  "<tr><td>Beta</td><td>2</td><td> - </td><td>(req:  1 3 4)</td></tr>\n"
                  "<tr><td>Gamma</td><td>3</td><td>1</td><td>(req:  2 4)</td></tr>\n"
                  "<tr><td>Delta</td><td>4</td><td>2</td><td>(req:  1 3)</td></tr>\n"
                  "</table></body></html>\n");

    // A team that held every position still gets the blank after the colon.
    TabData fourRounds = smallTab();
    fourRounds.roundsDrawn = 4;
    fourRounds.teams.resize(1);
    // Holding all four positions leaves "req" empty, but the space after the colon is kept.
    fourRounds.teams[0].roundPositions = {0, 2, 1, 3};
    EXPECT_EQ(positionsPageHtml(fourRounds, 4),
              navigation(PageKind::Positions, 4, 4) +
                  "<table border='1' cellspacing='0' cellpadding='2' width='100%'>\n"
                  "<tr><td>Alpha &amp; Co</td><td>1</td><td>3</td><td>2</td><td>4</td><td>(req: )</td></tr>\n"
                  "</table></body></html>\n");
}

TEST(TabPages, MotionsAreNumberedConvertedAndEscaped) {
    // Unlike the other pages, the motions page ends without a final newline.
    EXPECT_EQ(motionsPageHtml(smallTab(), 2), navigation(PageKind::Motions, 2, 2) +
                                                  "<p>1. Motion one</p>\n"
                                                  "<p>2. Caf\xC3\xA9 culture &amp; &lt;tea&gt;</p>\n"
                                                  "</body></html>");
}

} // namespace
} // namespace palavrine
