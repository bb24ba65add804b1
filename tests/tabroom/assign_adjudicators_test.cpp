/*
 * Checks assignAdjudicators on the opened fixture. When the editor callback confirms, the outcome
 * is Saved, progress ends at 100, the round-4 debates page and overview name a judge, and no
 * message is shown. When the callback returns false, every judge's debate and panel position are
 * restored and no round-4 page or ballot sheet is written.
 */
#include "tabroom/assign_adjudicators.h"

#include "adjudication/panel_moves.h"
#include "fixture_tournament.h"
#include "tabroom/draw_editor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace palavrine {
namespace {

using test::OpenFixture;

// Each adjudicator's debate index and panel position, in list order, so two snapshots compare
// equal only when no judge moved or left a panel.
std::vector<std::pair<int, int>> seats(const Tournament& tournament) {
    std::vector<std::pair<int, int>> result;
    for (const auto& judge : tournament.adjudicators)
        result.emplace_back(debateIndexOf(tournament, judge->assignedDebate), judge->panelPosition);
    return result;
}

TEST(AssignAdjudicators, SavedRoundGetsItsDebatesPage) {
    OpenFixture open;
    ASSERT_FALSE(open.folder.exists("Round 4 - main/Debates In Round 4.html"));
    int lastPercent = 0;
    RandomSource random;
    const AssignOutcome outcome = assignAdjudicators(
        open.tournament, open.prompter, [&](int percent) { lastPercent = percent; }, random,
        [&] {
            // Plays the user's part: the editor reads the new panels, and confirm both saves and
            // decides the outcome.
            DrawEditor editor(open.tournament);
            editor.prepare();
            return editor.confirm(open.prompter);
        });
    EXPECT_EQ(outcome, AssignOutcome::Saved);
    EXPECT_EQ(lastPercent, 100);
    const std::string page = open.folder.read("Round 4 - main/Debates In Round 4.html");
    EXPECT_NE(page.find("Quinn Adler"), std::string::npos);
    EXPECT_NE(open.folder.read("Round 4 - main/Round overview 4.rtf").find("Quinn Adler"), std::string::npos);
    // A save that succeeds leaves no message for the user.
    EXPECT_TRUE(open.prompter.messages.empty());
}

TEST(AssignAdjudicators, CancelledEditorDropsTheNewPanelsAndHandChanges) {
    OpenFixture open;
    const auto before = seats(open.tournament);
    open.tournament.drawOptions.avoidLocalAdjudication = false;
    RandomSource random;
    const AssignOutcome outcome = assignAdjudicators(open.tournament, open.prompter, {}, random, [&] {
        // A hand change made inside the editor; returning false cancels, and the check below
        // expects it undone along with the new panels.
        removeAdjudicator(open.tournament, 0);
        return false;
    });
    EXPECT_EQ(outcome, AssignOutcome::Cancelled);
    EXPECT_EQ(seats(open.tournament), before);
    EXPECT_FALSE(open.folder.exists("Round 4 - main/Debates In Round 4.html"));
    EXPECT_FALSE(open.folder.exists("Round 4 - main/Ballot sheets 4.rtf"));
}

} // namespace
} // namespace palavrine
