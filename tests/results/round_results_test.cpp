/*
 * Checks how a round's results are read, checked and committed. Round builds a tournament of
 * debates with named teams and venues, and enter fills a debate's points and ranks. The tests run
 * CheckSpeakerPoints, CheckRankingAgreement and ApplyDebateResult on their own or through
 * CommitRoundResults, which blocks bad ranks, asks about each disagreement through the prompter,
 * then checks points, and applies nothing when a step fails. Results also come from
 * RandomiseResults or from a tab-separated text read by readResultsText.
 */
#include "results/round_results.h"

#include "model/random_source.h"
#include "model/tournament.h"
#include "results/ranking.h"
#include "results/result_fields.h"
#include "results/results_text.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace palavrine {
namespace {

using test::ScriptedPrompter;

// Teams "T0".."T{4n-1}" (speakers "T0a", "T0b", ...) drawn in order into `debates` debates in
// "Room 0", "Room 1", ...
struct Round {
    Tournament tournament;

    // Team numbers run d * kPositions + p, so debate 1 holds T4 to T7; each debate gets its own
    // venue, which the messages name.
    explicit Round(int debates, bool knockout = false) {
        tournament.teamSize = 2;
        tournament.teamsPerDebate = kPositions;
        tournament.knockout = knockout;
        tournament.createDebates(debates);
        for (int d = 0; d < debates; ++d) {
            tournament.setVenue(d, "Room " + std::to_string(d), false);
            Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
            debate.venue = &tournament.venues[static_cast<std::size_t>(d)];
            debate.teamSize = 2;
            debate.teamsPerDebate = kPositions;
            for (int p = 0; p < kPositions; ++p) {
                const std::string name = "T" + std::to_string(d * kPositions + p);
                debate.teams[p] = tournament.addTeam(name, name + "a", name + "b");
            }
        }
    }

    Debate& debate(int d) { return tournament.debates[static_cast<std::size_t>(d)]; }

    // Points per position (both speakers alike) and the ranks that go with them.
    void enter(int d, std::array<int, kPositions> speakerPoints, std::array<int32_t, kPositions> ranks) {
        // Both speakers of a team get the same points and the other speaker slots 0, so teamPoints
        // is twice the entry.
        for (int p = 0; p < kPositions; ++p) {
            debate(d).speakerPoints[p] = {speakerPoints[p], speakerPoints[p], 0, 0};
            debate(d).teamPoints[p] = 2 * speakerPoints[p];
        }
        debate(d).ranks = ranks;
    }
    // Descending points with ranks 1 to 4, so this debate agrees.
    void enterAgreeing(int d) { enter(d, {80, 75, 70, 65}, {1, 2, 3, 4}); }
};

// Bounds are inclusive. The changed speaker is position 2, member 1, named as team 3, debater 2
// counting from one. On success teamPoints is recomputed from the speakers, 75 + points for that
// team; a null message pointer gives the same result without text.
TEST(CheckSpeakerPoints, AcceptsTheBoundsAndNamesTheFirstPointOutside) {
    struct Row {
        int points;
        bool passes;
    };
    for (const Row row : {Row{50, true}, Row{100, true}, Row{49, false}, Row{101, false}}) {
        SCOPED_TRACE(row.points);
        Round round(1);
        round.enter(0, {75, 75, 75, 75}, {1, 2, 3, 4});
        round.debate(0).speakerPoints[2][1] = row.points;
        std::string message;
        EXPECT_EQ(CheckSpeakerPoints(round.debate(0), &message, 50, 100), row.passes);
        if (row.passes) {
            EXPECT_EQ(round.debate(0).teamPoints, (std::array<int32_t, 4>{150, 150, 75 + row.points, 150}));
            EXPECT_EQ(message, "");
        } else {
            EXPECT_EQ(message, "Please check team 3, debater 2 in venue 'Room 0.'");
        }
        EXPECT_EQ(CheckSpeakerPoints(round.debate(0), nullptr, 50, 100), row.passes);
    }
}

// A rank that is not a whole integer, spaces aside, counts as 4; speaker points take the leading
// integer, sign included, and 0 when no digit leads.
TEST(ResultFields, RankIsAnIntegerOrFourAndPointsTheLeadingInteger) {
    EXPECT_EQ(parseRankField("2"), 2);
    EXPECT_EQ(parseRankField(" 3 "), 3);
    EXPECT_EQ(parseRankField("first"), 4);
    EXPECT_EQ(parseRankField("2nd"), 4);
    EXPECT_EQ(parseRankField(""), 4);
    EXPECT_EQ(parseSpeakerPoints("  76"), 76);
    EXPECT_EQ(parseSpeakerPoints("76.5"), 76);
    EXPECT_EQ(parseSpeakerPoints("-3x"), -3);
    EXPECT_EQ(parseSpeakerPoints("x76"), 0);
}

// Rooms 0 and 2 disagree and are asked about in debate order; both are accepted, then the 101 at
// position 1, member 0 of Room 2 fails the point check, so the commit returns false.
TEST(CommitRoundResults, AsksAboutDisagreementsInListOrderThenChecksPoints) {
    Round round(3);
    round.enter(0, {80, 75, 70, 65}, {2, 1, 3, 4}); // disagrees
    round.enterAgreeing(1);
    round.enter(2, {80, 75, 70, 65}, {1, 2, 4, 3}); // disagrees
    round.debate(2).speakerPoints[1][0] = 101;

    ScriptedPrompter accepting;
    accepting.answers = {true, true};
    EXPECT_FALSE(CommitRoundResults(round.tournament, accepting));
    EXPECT_EQ(accepting.texts(),
              (std::vector<std::string>{"Ranking and speaker points don't agree in venue 'Room 0', accept?",
                                        "Ranking and speaker points don't agree in venue 'Room 2', accept?",
                                        "Please check team 2, debater 1 in venue 'Room 2.'"}));
    EXPECT_EQ(accepting.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(accepting.messages[2].kind, ScriptedPrompter::Message::Tell);

    ScriptedPrompter refusing; // Cancel at the first question ends the commit there
    EXPECT_FALSE(CommitRoundResults(round.tournament, refusing));
    EXPECT_EQ(refusing.messages.size(), 1u);

    // Neither commit applied anything: no team has rank points or counted rounds.
    for (const auto& team : round.tournament.teams) {
        EXPECT_EQ(team->rankPoints, 0);
        EXPECT_EQ(team->members[0].rounds, 0);
    }
}

// Duplicate, all-zero and out-of-range ranks each stop the commit with one message about Room 1
// and no question, though the prompter would accept; even the agreeing Room 0 is not applied.
TEST(CommitRoundResults, BlocksRanksThatAreNotEachPlaceOnceBeforeAskingAnything) {
    for (const std::array<int32_t, 4> ranks :
         {std::array<int32_t, 4>{1, 1, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 5}}) {
        Round round(2);
        round.enterAgreeing(0);
        round.enter(1, {80, 75, 70, 65}, ranks);
        ScriptedPrompter prompter;
        prompter.answers = {true};
        EXPECT_FALSE(CommitRoundResults(round.tournament, prompter));
        EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Please check the ranks in venue 'Room 1'."}));
        EXPECT_EQ(round.tournament.team(0).rankPoints, 0);
    }
}

// The accepted ranks, not the points, decide: T0 gets 3 rank points and 140 speaker points, and
// the teams stay in order T0 to T3 although T2 has the most speaker points.
TEST(CommitRoundResults, AppliesAcceptedRanksAndOrdersTheTeams) {
    Round round(1);
    round.enter(0, {70, 75, 80, 65}, {1, 2, 3, 4}); // CG has most points but is ranked third
    ScriptedPrompter prompter;
    prompter.answers = {true};
    ASSERT_TRUE(CommitRoundResults(round.tournament, prompter));
    EXPECT_EQ(round.tournament.team(0).name.str(), "T0");
    EXPECT_EQ(round.tournament.team(0).rankPoints, 3);
    EXPECT_EQ(round.tournament.team(0).speakerPoints, 140);
    EXPECT_EQ(round.tournament.team(1).name.str(), "T1");
    EXPECT_EQ(round.tournament.team(3).name.str(), "T3");
}

// CheckSpeakerPoints and CheckRankingAgreement run first to fill the team points and round rank
// points that are then applied. The substituted team earns nothing, but each speaker's round, its
// position 1 and the pull-up still count, and the team stays active.
TEST(ApplyDebateResult, SubstitutedTeamEarnsNothingButTheRoundStillCounts) {
    Round round(1);
    round.enterAgreeing(0);
    round.debate(0).substituted[1] = true;
    Team& substituted = *round.debate(0).teams[1];
    substituted.pulledUp = true;
    ASSERT_TRUE(CheckSpeakerPoints(round.debate(0), nullptr, 50, 100));
    CheckRankingAgreement(round.debate(0), false);

    ApplyDebateResult(round.debate(0), -1);

    EXPECT_EQ(substituted.rankPoints, 0);
    EXPECT_EQ(substituted.speakerPoints, 0);
    EXPECT_EQ(substituted.members[0].points, 0);
    EXPECT_EQ(substituted.members[0].rounds, 1);
    EXPECT_EQ(substituted.members[1].rounds, 1);
    EXPECT_EQ(substituted.positionsInOrder(), (std::vector<int32_t>{1}));
    EXPECT_EQ(substituted.pullups, 1);
    Team& opening = *round.debate(0).teams[0];
    EXPECT_EQ(opening.rankPoints, 3);
    EXPECT_EQ(opening.speakerPoints, 160);
    EXPECT_EQ(opening.members[1].points, 80);
    EXPECT_TRUE(substituted.active);
}

// In debate 0 ranks 1 and 2 go to T1 and T3, in debate 1 to T6 and T4. The ranks agree with the
// points, OG's 60 ranking above OO's 60 by position, so nothing is asked. The order T6, T1, T3, T4
// follows rank points, then speaker points, with T6's 2 × 90 = 180 first. In the final only rank
// 1, T1, stays active.
TEST(CommitRoundResults, KnockoutKeepsTheTwoBestOfEachDebateAndOneInTheFinal) {
    Round semis(2, true);
    semis.enter(0, {70, 80, 65, 75}, {3, 1, 4, 2});
    semis.enter(1, {60, 60, 90, 55}, {2, 3, 1, 4}); // OG and OO level: OG goes on
    semis.debate(1).substituted[2] = true;          // counts all the same in a knockout round
    ScriptedPrompter prompter;
    ASSERT_TRUE(CommitRoundResults(semis.tournament, prompter));
    EXPECT_TRUE(prompter.messages.empty());
    std::vector<std::string> goingOn;
    for (const auto& team : semis.tournament.teams)
        if (team->active)
            goingOn.push_back(team->name.str());
    EXPECT_EQ(goingOn, (std::vector<std::string>{"T6", "T1", "T3", "T4"}));
    EXPECT_EQ(semis.tournament.activeTeamCount, 4);
    EXPECT_EQ(semis.tournament.team(0).speakerPoints, 180);

    Round final(1, true);
    final.enter(0, {70, 80, 65, 75}, {3, 1, 4, 2});
    ASSERT_TRUE(CommitRoundResults(final.tournament, prompter));
    EXPECT_EQ(final.tournament.activeTeamCount, 1);
    EXPECT_TRUE(final.tournament.team(0).active);
    EXPECT_EQ(final.tournament.team(0).name.str(), "T1");
}

// Over 200 seeds and eight debates every speaker point stays within 50 to 99 and both ends occur;
// team points are the speakers' sum, and the ranks are each place once and agree with the points.
TEST(RandomiseResults, PointsStayBelowTheMaximumAndRanksFollowThem) {
    Round round(8);
    RandomSource random;
    bool sawMinimum = false;
    bool sawTopValue = false;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        random.Seed(seed);
        RandomiseResults(round.tournament, random);
        for (Debate& debate : round.tournament.debates) {
            for (int p = 0; p < kPositions; ++p) {
                for (int m = 0; m < 2; ++m) {
                    const int32_t points = debate.speakerPoints[p][m];
                    ASSERT_GE(points, 50);
                    ASSERT_LE(points, 99);
                    sawMinimum |= points == 50;
                    sawTopValue |= points == 99;
                }
                EXPECT_EQ(debate.teamPoints[p], debate.speakerPoints[p][0] + debate.speakerPoints[p][1]);
            }
            EXPECT_TRUE(ranksArePlaces(debate));
            EXPECT_TRUE(CheckRankingAgreement(debate, false));
        }
    }
    EXPECT_TRUE(sawMinimum);
    EXPECT_TRUE(sawTopValue);
}

TEST(ReadResultsText, EntersTheGoodLinesAndNamesEveryProblemWithItsLine) {
    Round round(2, true);
    const std::string text = "T0\t1\t80\t79\r\n"    // entered
                             "\t \n"                // blank: skipped
                             "T1\t2\t70\n"          // a speaker missing
                             "T9\t1\t70\t70\n"      // not drawn
                             "T0\t1\t80\t79\n"      // twice
                             "T2\t3\t70\t70\tyes\n" // neither "sub" nor nothing
                             "T3\t4\t60\t60\tsub\n" // no substitutes in a knockout round
                             "T4\tfirst\t70\t71\t\n";
    std::vector<std::pair<int, std::string>> problems;
    for (const ResultsTextProblem& problem : readResultsText(round.tournament, text))
        problems.emplace_back(problem.line, problem.message);
    const std::vector<std::pair<int, std::string>> expected = {
        {3,
         "expected the team name, the rank and 2 speaker points, separated by tabs, and optionally \"sub\""},
        {4, "no team named 'T9' debates in this round"},
        {5, "the team 'T0' appears a second time"},
        {6, "the last field is \"sub\" or nothing, not 'yes'"},
        {7, "a substitute team cannot be marked in a knockout round"},
        {0, "no result for the team 'T1'"},
        {0, "no result for the team 'T2'"},
        {0, "no result for the team 'T3'"},
        {0, "no result for the team 'T5'"},
        {0, "no result for the team 'T6'"},
        {0, "no result for the team 'T7'"},
    };
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(round.debate(0).ranks[0], 1);
    EXPECT_EQ(round.debate(0).teamPoints[0], 159);
    // As typed into the window: a rank that is no number counts as 4.
    EXPECT_EQ(round.debate(1).ranks[0], 4);
    EXPECT_EQ(round.debate(1).teamPoints[0], 141);
    EXPECT_FALSE(round.debate(1).substituted[0]);
}

// The commit refuses such points; the total must not overflow before it gets there.
TEST(ReadResultsText, PointsBeyondAnyTotalStopAtTheLimits) {
    Round round(1);
    // The first sum, 2 × 2147483647, stops at the int32 maximum, and -2147483648 - 1 stops at the
    // minimum instead of wrapping.
    readResultsText(round.tournament, "T0\t1\t2147483647\t2147483647\nT1\t2\t-2147483648\t-1\n");
    EXPECT_EQ(round.debate(0).teamPoints[0], 2147483647);
    EXPECT_EQ(round.debate(0).teamPoints[1], -2147483647 - 1);
}

} // namespace
} // namespace palavrine
