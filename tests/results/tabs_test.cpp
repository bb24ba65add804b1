/*
 * Tests ComputeTabs against the "three-rounds" fixture, copied into a temporary folder. Some tests
 * first edit the fixture's files with regex replacements. Each test then sets the tournament up
 * through openRound, which reads only the teams and adjudicators files of the round being opened.
 * It then calls ComputeTabs and checks one of three things: the totals stored into the teams, the
 * file reported as unreadable, or the per-round TabData handed to a TabPagesWriter when
 * publishing.
 */
#include "results/tabs.h"

#include "model/tournament.h"
#include "results/tab_data.h"
#include "store/adjudicators_file.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

// The three-rounds fixture: nine teams, four adjudicators, rounds 1-3 of "main" finished, round 4
// drawn. Heron (7) sat out round 2, Ibis (8) played only round 2, Grebe (6) debated round 2 with a
// substitute, Crane (2), Egret (4) and Grebe were pulled up, Heron is pulled up in the round-4 draw.
struct ExpectedTeam {
    // Team ident, also the order of the rows in kAfterThreeRounds.
    int32_t ident;
    // A double, compared with exact equality since every value here is a whole number.
    double rankPoints;
    int32_t speakerPoints;
    // Only Crane, Egret and Grebe have any; Heron's pull-up lies in the round-4 draw and stays
    // uncounted.
    int32_t pullups;
    // History slots in round order, where -2 marks a round the team did not debate: Heron's round
    // 2, and Ibis's rounds 1 and 3.
    std::array<int32_t, 3> positions;
    // These two always add up to speakerPoints, for example 235 + 232 = 467 for team 0, and
    // Grebe's 141 + 141 leave out its substituted round.
    std::array<int32_t, 2> memberPoints;
    std::array<int32_t, 2> memberRounds; // as the teams file holds them; the rebuild leaves them
    std::array<int32_t, 4> meetings;     // with adjudicators 0..3
};

// Each row's meetings add up to twice its rounds debated: 6 for three rounds, 4 for Heron and 2
// for Ibis.
const std::vector<ExpectedTeam> kAfterThreeRounds = {
    {0, 8, 467, 0, {0, 3, 2}, {235, 232}, {3, 3}, {2, 0, 2, 2}},
    {1, 3, 428, 0, {1, 3, 0}, {216, 212}, {3, 3}, {2, 2, 2, 0}},
    {2, 4, 441, 1, {2, 0, 1}, {221, 220}, {3, 3}, {2, 0, 2, 2}},
    {3, 1, 418, 0, {3, 0, 2}, {210, 208}, {3, 3}, {2, 2, 2, 0}},
    {4, 3, 438, 2, {0, 1, 3}, {218, 220}, {3, 3}, {1, 1, 1, 3}},
    {5, 7, 462, 0, {1, 2, 0}, {232, 230}, {3, 3}, {1, 1, 1, 3}},
    {6, 1, 282, 1, {2, 1, 3}, {141, 141}, {3, 3}, {1, 3, 1, 1}},
    {7, 4, 299, 0, {3, -2, 1}, {151, 148}, {2, 2}, {0, 2, 1, 1}},
    {8, 2, 146, 0, {-2, 2, -2}, {74, 72}, {1, 1}, {1, 1, 0, 0}},
};

// The pattern is a std::regex in its default ECMAScript grammar, so callers escape quotes and
// metacharacters and can use lazy forms such as [\s\S]*?.
std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

// The round as opening it leaves it before the rebuild: teams and adjudicators read, nothing else.
void openRound(const TempFolder& folder, Tournament& tournament, int roundsDone, const std::string& branch,
               Prompter& prompter) {
    // Members per team and teams per debate are set by hand, since openRound reads no tournament
    // settings file.
    tournament.folder = folder.path();
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes(branch);
    // The files read are those of round roundsDone + 1, the round being opened. A failed ASSERT
    // here returns only from this helper, so the calling test goes on with a half-read tournament.
    ASSERT_TRUE(readTeams(tournament, tournament.resolve(teamsPath(roundsDone + 1, branch)), prompter));
    ASSERT_TRUE(
        readAdjudicators(tournament, tournament.resolve(adjudicatorsPath(roundsDone + 1, branch)), prompter));
}

// Totals stored in the current teams file must not leak into the rebuild.
void eraseStoredPoints(const TempFolder& folder, const std::string& teamsFile) {
    // Every stored total is set to 0, so the rebuild's expectations can only be met by recounting
    // the finished rounds.
    folder.write(teamsFile,
                 replaceAll(folder.read(teamsFile), "<points>[0-9]+</points>", "<points>0</points>"));
}

// Raw ring slots, oldest first, from slot 0 up to the head (the rebuild starts the ring at slot 0).
std::vector<int32_t> historySlots(const Team& team) {
    // Copying from slot 0 up to historyHead assumes the ring has not wrapped, which holds with
    // three rounds.
    return std::vector<int32_t>(team.positionHistory.begin(),
                                team.positionHistory.begin() + team.historyHead);
}

TEST(ComputeTabs, RebuildsEveryTeamFromTheFinishedRounds) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    eraseStoredPoints(folder, "Data/teams4-main.xml");
    Tournament tournament;
    ScriptedPrompter prompter;
    openRound(folder, tournament, 3, "main", prompter);
    // The stored count for the pair 0, 3 is seeded to 40, yet the expectation for team 0 with
    // adjudicator 3 is 2, so the rebuild replaces the count rather than adding to it.
    tournament.meetings[{0, 3}] = 40; // left over from another round: cleared

    // With false (not publishing) the totals are stored into the teams, unlike the publishing test
    // below, which passes true.
    ASSERT_TRUE(ComputeTabs(tournament, false, prompter));

    EXPECT_TRUE(prompter.messages.empty());
    // Although round 4 is drawn on disk, rebuilding leaves no draw loaded in the tournament.
    EXPECT_FALSE(tournament.isDrawn());
    EXPECT_EQ(tournament.branch.view(), "main");
    ASSERT_EQ(tournament.teamCount(), 9);
    for (const ExpectedTeam& expected : kAfterThreeRounds) {
        SCOPED_TRACE("team " + std::to_string(expected.ident));
        const Team* team = tournament.findTeam(expected.ident);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->rankPoints, expected.rankPoints);
        EXPECT_EQ(team->speakerPoints, expected.speakerPoints);
        EXPECT_EQ(team->pullups, expected.pullups);
        EXPECT_EQ(historySlots(*team),
                  std::vector<int32_t>(expected.positions.begin(), expected.positions.end()));
        // The slot at the head must still be empty (-1), so nothing was written past the three
        // finished rounds.
        EXPECT_EQ(team->positionHistory[static_cast<std::size_t>(team->historyHead)], -1);
        for (std::size_t m = 0; m < 2; ++m) {
            EXPECT_EQ(team->members[m].points, expected.memberPoints[m]);
            EXPECT_EQ(team->members[m].rounds, expected.memberRounds[m]);
        }
        for (int32_t adjudicator = 0; adjudicator < 4; ++adjudicator)
            EXPECT_EQ(tournament.meetingCount(expected.ident, adjudicator),
                      expected.meetings[static_cast<std::size_t>(adjudicator)])
                << "adjudicator " << adjudicator;
    }
}

TEST(ComputeTabs, FollowsTheParentsOfABranchBackToRoundOne) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    // Round 3 played again on "b2": Crane wins the top room instead of Fulmar.
    folder.write("Data/teams3-b2.xml",
                 replaceAll(folder.read("Data/teams3-main.xml"), "name=\"main\"", "name=\"b2\""));
    folder.write("Data/venues3-b2.dat", folder.read("Data/venues3-main.dat"));
    std::string debates = folder.read("Data/debates3-main.dat");
    // The second field moves 3 rank points from Fulmar (5) to Crane (2), and the CRLF on both
    // sides makes each pattern match a whole line.
    debates = replaceAll(debates, "\r\n5 3 79 79\r\n", "\r\n5 0 79 79\r\n");
    debates = replaceAll(debates, "\r\n2 0 70 70\r\n", "\r\n2 3 70 70\r\n");
    folder.write("Data/debates3-b2.dat", debates);
    // The round-4 files on "b2" name "b2" as their parent, so the chain goes from round 4 to round
    // 3 on "b2", and from there back to round one.
    folder.write("Data/teams4-b2.xml",
                 replaceAll(folder.read("Data/teams4-main.xml"), "name=\"main\" parent=\"main\"",
                            "name=\"b2\" parent=\"b2\""));
    folder.write("Data/adjudicators4-b2.xml", folder.read("Data/adjudicators4-main.xml"));
    folder.write("Data/venues4-b2.dat", folder.read("Data/venues4-main.dat"));
    Tournament tournament;
    ScriptedPrompter prompter;
    openRound(folder, tournament, 3, "b2", prompter);

    ASSERT_TRUE(ComputeTabs(tournament, false, prompter));

    EXPECT_EQ(tournament.branch.view(), "b2");
    // Fulmar drops by 3, from 7 to 4, and Crane gains 3, from 4 to 7, while Albatross keeps its 8
    // from the unchanged rounds.
    EXPECT_EQ(tournament.findTeam(5)->rankPoints, 4);
    EXPECT_EQ(tournament.findTeam(2)->rankPoints, 7);
    EXPECT_EQ(tournament.findTeam(0)->rankPoints, 8);
}

TEST(ComputeTabs, StopsAtTheFileThatCannotBeRead) {
    struct Case {
        const char* removed;
        const char* failed;
    };
    // Each case removes one file and expects the reported path, relative to the tournament folder,
    // to be that same file.
    for (const Case& c : {Case{"Data/teams2-main.xml", "Data/teams2-main.xml"},
                          Case{"Data/debates2-main.dat", "Data/debates2-main.dat"},
                          Case{"Data/teams4-main.xml", "Data/teams4-main.xml"}}) {
        SCOPED_TRACE(c.removed);
        TempFolder folder;
        folder.copyFixture("three-rounds");
        Tournament tournament;
        ScriptedPrompter prompter;
        openRound(folder, tournament, 3, "main", prompter);
        // The result of std::remove is ignored, so a removal that did not happen shows up only as
        // the expectations below failing.
        std::remove(folder.file(c.removed).c_str());

        std::string failedFile;
        EXPECT_FALSE(ComputeTabs(tournament, false, prompter, &failedFile));
        EXPECT_EQ(failedFile, c.failed);
    }
}

TEST(ComputeTabs, RefusesATeamOfTheDebatesThatIsNotInTheList) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    // Ibis leaves the tournament, yet round 2 names it.
    folder.write("Data/teams4-main.xml", replaceAll(folder.read("Data/teams4-main.xml"),
                                                    "  <team name=\"Ibis\"[\\s\\S]*?</team>\r\n", ""));
    Tournament tournament;
    ScriptedPrompter prompter;
    openRound(folder, tournament, 3, "main", prompter);
    ASSERT_EQ(tournament.findTeam(8), nullptr);

    std::string failedFile;
    EXPECT_FALSE(ComputeTabs(tournament, false, prompter, &failedFile));
    // Round 2's debates file is reported, the only finished round that names Ibis.
    EXPECT_EQ(failedFile, "Data/debates2-main.dat");
}

TEST(ComputeTabs, RefusesALoadedDrawOrAnEmptyList) {
    Tournament tournament;
    ScriptedPrompter prompter;
    // A tournament with no teams is refused.
    EXPECT_FALSE(ComputeTabs(tournament, false, prompter));

    tournament.teamSize = 2;
    tournament.addTeam("Albatross", "Ada", "Amos");
    tournament.createDebates(1);
    // With a draw loaded, the call is refused and the draw stays in place.
    EXPECT_FALSE(ComputeTabs(tournament, false, prompter));
    EXPECT_TRUE(tournament.isDrawn());
}

// Keeps a copy of what was gathered after each round.
class RecordingPages : public TabPagesWriter {
  public:
    std::map<int, TabData> rounds;
    // Keeps a copy of each round's data keyed by round number, so a round written twice keeps only
    // its last data.
    void writeRoundPages(const Tournament&, const TabData& data, int round) override { rounds[round] = data; }
};

const TeamTabEntry& entryOf(const TabData& data, int32_t ident) {
    // teamIndex turns an ident into a position in data.teams.
    return data.teams[static_cast<std::size_t>(data.teamIndex(ident))];
}

TEST(ComputeTabs, PublishingGathersEveryRoundAndCreatesTheRoundFolders) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    ScriptedPrompter prompter;
    openRound(folder, tournament, 3, "main", prompter);
    // The fixture's stored total is kept, since this test does not erase the stored points.
    const double storedBeforehand = tournament.findTeam(0)->rankPoints;
    RecordingPages pages;

    ASSERT_TRUE(ComputeTabs(tournament, true, prompter, nullptr, &pages));

    // Folders are made for all four rounds, including the drawn round 4.
    for (int round = 1; round <= 4; ++round)
        EXPECT_TRUE(folder.exists(roundFolderName(round, "main"))) << round;
    ASSERT_EQ(pages.rounds.size(), 4u);
    const TabData& first = pages.rounds[1];
    // Even the first round's data knows how many rounds are finished and drawn in all.
    EXPECT_EQ(first.roundsFinished, 3);
    EXPECT_EQ(first.roundsDrawn, 4);
    EXPECT_EQ(first.roundCounts, first.allCounts);
    for (const auto& position : first.allCounts)
        EXPECT_EQ(position[0] + position[1] + position[2] + position[3], 2);
    // 16 entries, one per speaker of eight two-member teams; three rounds give 48.
    EXPECT_EQ(first.allSpeakerPoints.size(), 16u);

    const TabData& third = pages.rounds[3];
    EXPECT_EQ(third.roundSpeakerPoints.size(), 16u);
    EXPECT_EQ(third.allSpeakerPoints.size(), 48u);
    // Grebe's substituted round 2 has no points, but its position and its judges count.
    const TeamTabEntry& grebe = entryOf(third, 6);
    // Vectors are indexed by round, and the fourth entry is the drawn round 4, which has no
    // points.
    EXPECT_EQ(grebe.roundRankPoints, (std::vector<double>{0, 0, 1, 0}));
    // Member 0's 68 + 73 = 141 is its memberPoints in kAfterThreeRounds.
    EXPECT_EQ(grebe.speakerRoundPoints[0], (std::vector<int32_t>{68, 0, 73, 0}));
    EXPECT_EQ(grebe.roundPositions, (std::vector<int32_t>{2, 1, 3, kNoDebatePosition}));
    // Adjudicators come in pairs per round: 1 3, 0 1, 1 2, which matches Grebe's meeting counts of
    // 1, 3, 1 and 1.
    EXPECT_EQ(grebe.judgedBy, (std::vector<int32_t>{1, 3, 0, 1, 1, 2}));

    // The drawn round 4 has no points yet: positions only, and Heron's pull-up is not counted.
    const TabData& fourth = pages.rounds[4];
    EXPECT_EQ(fourth.motions, (std::vector<std::string>{"This House would abolish homework",
                                                        "This House believes that cities should be car-free",
                                                        "This House would pay students to attend school",
                                                        "This House would ban zoos"}));
    EXPECT_TRUE(fourth.roundSpeakerPoints.empty());
    // The overall position counts do not change in a round that is only drawn.
    EXPECT_EQ(fourth.allCounts, third.allCounts);
    // Heron's round-4 position comes from the draw, yet neither its pull-up nor any points are
    // counted.
    EXPECT_EQ(entryOf(fourth, 7).roundPositions, (std::vector<int32_t>{3, kNoDebatePosition, 1, 0}));
    EXPECT_EQ(entryOf(fourth, 7).pullups, 0);
    EXPECT_EQ(entryOf(fourth, 7).totalRankPoints, 4);

    // Publishing stores nothing into the teams.
    EXPECT_EQ(tournament.findTeam(0)->rankPoints, storedBeforehand);
    EXPECT_FALSE(tournament.isDrawn());
}

TEST(ComputeTabs, PublishingANewBranchReadsTheCurrentRoundUnderItsOwnName) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    // Round 4 being prepared on a fresh branch: its teams file names "main" as the parent.
    folder.write("Data/teams4-b2.xml", replaceAll(folder.read("Data/teams4-main.xml"), "name=\"main\" parent",
                                                  "name=\"b2\" parent"));
    folder.write("Data/adjudicators4-b2.xml", folder.read("Data/adjudicators4-main.xml"));
    folder.write("Data/venues4-b2.dat", folder.read("Data/venues4-main.dat"));
    Tournament tournament;
    ScriptedPrompter prompter;
    openRound(folder, tournament, 3, "b2", prompter);
    ASSERT_EQ(tournament.parent.view(), "main");
    RecordingPages pages;

    ASSERT_TRUE(ComputeTabs(tournament, true, prompter, nullptr, &pages));

    // Only the current round's folder takes the new branch name; the finished rounds keep the
    // parent's name.
    EXPECT_TRUE(folder.exists("Round 4 - b2"));
    EXPECT_FALSE(folder.exists("Round 4 - main"));
    EXPECT_TRUE(folder.exists("Round 3 - main"));
    const TabData& fourth = pages.rounds[4];
    // The branch each round was read from, in round order.
    EXPECT_EQ(fourth.roundBranches, (std::vector<std::string>{"main", "main", "main", "b2"}));
    // Not drawn on "b2" yet, although "main" has a round-4 draw.
    EXPECT_EQ(fourth.roundsDrawn, 3);
    EXPECT_EQ(entryOf(fourth, 7).roundPositions[3], kNoDebatePosition);
}

} // namespace
} // namespace palavrine
