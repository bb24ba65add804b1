/*
 * Drives ResultsForm as the tab room would, against OpenFixture's drawn round. Typing ranks and
 * speaker points with Return moves focus through each team of a debate. The form writes ranks,
 * summed team points and substitute flags into the tournament's debates. The tests also cover the
 * debate list and cell texts, debateNeedsEntry's range check, browse mode, and the questions asked
 * before randomising or cancelling.
 */
#include "tabroom/results_form.h"

#include "fixture_tournament.h"
#include "model/random_source.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// Types a team's rank and both speakers' points with Return after each, as the tab room does.
void enterTeam(ResultsForm& form, const char* rank, const char* first, const char* second) {
    // A failed ASSERT in this void helper only returns from the helper, so the calling test
    // carries on.
    ASSERT_EQ(form.focus(), ResultsFocus::Rank);
    form.typeRank(rank);
    form.rankReturn();
    ASSERT_EQ(form.focus(), ResultsFocus::SpeakerPoints);
    form.typeSpeakerPoints(first);
    form.speakerPointsReturn();
    form.typeSpeakerPoints(second);
    form.speakerPointsReturn();
}

TEST(ResultsForm, ListsTheDebatesWithTheirPanelsAndMarksThoseNotEntered) {
    OpenFixture open;
    // With the flag true, each line adds the panel in parentheses after two spaces.
    EXPECT_EQ(debateLines(open.tournament, true),
              (std::vector<std::string>{"Room A  (Quinn Adler, Rosa Brennan)",
                                        "Room B  (Sami Castro, Tess Doran)"}));
    EXPECT_EQ(debateLines(open.tournament, false), (std::vector<std::string>{"Room A", "Room B"}));

    Debate& debate = open.tournament.debates[0];
    EXPECT_TRUE(debateNeedsEntry(debate, 50, 100));
    // Scores of exactly 50 and 100 count as in range, so nothing needs entry; a single 101 puts
    // the debate back on the list.
    debate.speakerPoints = {{{75, 74}, {50, 100}, {70, 70}, {60, 61}}};
    EXPECT_FALSE(debateNeedsEntry(debate, 50, 100));
    debate.speakerPoints[3][1] = 101;
    EXPECT_TRUE(debateNeedsEntry(debate, 50, 100));
}

TEST(ResultsForm, CellShowsRankPointsAndSpeakersInParenthesesForASubstitute) {
    OpenFixture open;
    Debate& debate = open.tournament.debates[0];
    debate.ranks[2] = 1;
    debate.teamPoints[2] = 151;
    debate.speakerPoints[2] = {76, 75, 0, 0};
    // Team 2 is Closing Government. Its cell lists position, team, rank and points, then each
    // speaker; only two speakers appear although four values are stored.
    EXPECT_EQ(teamCellText(open.tournament, debate, 2),
              "'Closing Government':\nCrane\nRanking / team points: 1 / 151\n"
              "Individual speaker points:\nCleo Carver: 76\nCyril Cobb: 75");
    // Marking a substitute wraps every number in the cell in parentheses.
    debate.substituted[2] = true;
    EXPECT_EQ(teamCellText(open.tournament, debate, 2),
              "'Closing Government':\nCrane\nRanking / team points: (1) / (151)\n"
              "Individual speaker points:\nCleo Carver: (76)\nCyril Cobb: (75)");
}

TEST(ResultsForm, ReturnLeadsThroughEveryTeamAndEndsTheDebateWithTheAgreementCheck) {
    OpenFixture open;
    ScriptedPrompter prompter;
    ResultsForm form(open.tournament, prompter);
    form.start();
    EXPECT_EQ(form.debateIndex(), 0);
    EXPECT_EQ(form.teamIndex(), 0);
    EXPECT_EQ(form.speakerIndex(), 0);
    EXPECT_EQ(form.speakerNames(), (std::vector<std::string>{"Hal Hart", "Hana Holt"}));

    // Each enterTeam call ends with focus on the next team's rank.
    enterTeam(form, "2", "75", "74");
    EXPECT_EQ(form.teamIndex(), 1);
    EXPECT_EQ(form.speakerIndex(), 0);
    enterTeam(form, "1", "70", "70"); // fewer points than OG, yet ranked first
    enterTeam(form, "3", "68", "69");
    // "abc" counts as no points, so the fourth team totals 66.
    enterTeam(form, "4", "66", "abc");

    const Debate& debate = open.tournament.debates[0];
    EXPECT_EQ(debate.ranks, (std::array<int32_t, 4>{2, 1, 3, 4}));
    // Team points are the speaker sums, 75+74=149, 70+70=140 and 68+69=137. Team 1 ranks first
    // with 140 while team 0 has 149, which triggers the agreement alert. Focus then returns to the
    // debate list with speaker entry off.
    EXPECT_EQ(debate.teamPoints, (std::array<int32_t, 4>{149, 140, 137, 66}));
    EXPECT_EQ(form.focus(), ResultsFocus::DebatesList);
    EXPECT_FALSE(form.speakersEnabled());
    EXPECT_EQ(form.speakerIndex(), -1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text, "Ranking and speaker points don't agree.");

    // The cursor keys in the list bring the next debate, ready for its first rank.
    form.selectDebate(1);
    EXPECT_EQ(form.focus(), ResultsFocus::Rank);
    EXPECT_EQ(form.teamIndex(), 0);
    EXPECT_TRUE(form.speakersEnabled());
}

TEST(ResultsForm, BrowseModeOnlyShowsUntilEditingResumes) {
    OpenFixture open;
    ScriptedPrompter prompter;
    ResultsForm form(open.tournament, prompter);
    form.start();
    // Team 2 is selected before browsing, so the debate change below can show that browse mode
    // keeps the selected team.
    form.clickTeam(2);
    form.setBrowsing(true);
    EXPECT_FALSE(form.rankEnabled());
    EXPECT_FALSE(form.speakersEnabled());
    EXPECT_EQ(form.focus(), ResultsFocus::DebatesList);
    // Typing while browsing is ignored, so team 2's rank stays 0.
    form.typeRank("1");
    EXPECT_EQ(open.tournament.debates[0].ranks[2], 0);

    form.selectDebate(1);
    EXPECT_EQ(form.debateIndex(), 1);
    EXPECT_EQ(form.teamIndex(), 2);
    EXPECT_EQ(form.focus(), ResultsFocus::DebatesList);

    // Leaving browse mode resets to team 0 with focus on the rank.
    form.setBrowsing(false);
    EXPECT_EQ(form.teamIndex(), 0);
    EXPECT_EQ(form.focus(), ResultsFocus::Rank);

    form.setBrowsing(true);
    // Clicking a team while browsing ends browse mode and selects that team.
    form.clickTeam(3);
    EXPECT_FALSE(form.browsing());
    EXPECT_EQ(form.teamIndex(), 3);
    EXPECT_TRUE(form.rankEnabled());
}

TEST(ResultsForm, SubstituteBoxOnlyInOrdinaryRounds) {
    OpenFixture open;
    ScriptedPrompter prompter;
    ResultsForm form(open.tournament, prompter);
    form.start();
    form.setSubstituted(true);
    EXPECT_TRUE(open.tournament.debates[0].substituted[0]);

    // In a knockout round the box is disabled, and setting it leaves the flag false.
    open.tournament.knockout = true;
    EXPECT_FALSE(form.substituteEnabled());
    form.clickTeam(1);
    form.setSubstituted(true);
    EXPECT_FALSE(open.tournament.debates[0].substituted[1]);
}

TEST(ResultsForm, RandomiseAndCancelAskFirst) {
    OpenFixture open;
    ScriptedPrompter prompter;
    ResultsForm form(open.tournament, prompter);
    form.start();
    RandomSource random;
    random.Seed(3);
    // No answer is scripted, so the question is refused and no points change.
    EXPECT_FALSE(form.randomise(random));
    EXPECT_EQ(open.tournament.debates[0].speakerPoints[0][0], 0);
    prompter.answers = {true};
    EXPECT_TRUE(form.randomise(random));
    // After OK every debate gets points in range, the second one included.
    EXPECT_FALSE(debateNeedsEntry(open.tournament.debates[1], 50, 100));
    // With no answer left, confirmCancel asks and returns false.
    EXPECT_FALSE(form.confirmCancel());
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Are you sure you want to assign random points to ALL debaters?",
                                        "Are you sure you want to assign random points to ALL debaters?",
                                        "Really lose all results entered so far?"}));
    for (const auto& message : prompter.messages) {
        EXPECT_EQ(message.title, "Palavrine alert");
        EXPECT_EQ(message.kind, ScriptedPrompter::Message::OkCancel);
    }
}

} // namespace
} // namespace palavrine
