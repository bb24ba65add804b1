/*
 * Tests enterResults, which runs the results window and, once results are committed, stores the
 * round and advances to the next one. The window is a callable returning whether results were
 * committed. RandomWindow fills the round with seeded random results, commits them and keeps the
 * totals seen right after the commit. Later checks compare those totals with what the files give
 * back on reopening. The tests cover a clean advance, a cancelled window that reloads the round,
 * failed writes made by turning a file into a directory, and advancing from an earlier round or on
 * a new branch.
 */
#include "tabroom/enter_results.h"

#include "fixture_tournament.h"
#include "model/random_source.h"
#include "results/round_results.h"
#include "store/settings_file.h"
#include "tabroom/advance_round.h"
#include "tabroom/rounds.h"
#include "tabroom/status_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <tuple>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// Totals of every team by ident: rank points, speaker points, first speaker's points and rounds,
// pull-ups and positions.
using Totals = std::tuple<double, int32_t, int32_t, int32_t, int32_t, std::vector<int32_t>>;
// Keying by ident lets two tournaments be compared whatever the order of their teams; the maps are
// equal only if both sets of idents and every tuple match.
std::map<int32_t, Totals> totalsOf(const Tournament& tournament) {
    std::map<int32_t, Totals> totals;
    for (const auto& team : tournament.teams)
        totals[team->ident] = {team->rankPoints,        team->speakerPoints, team->members[0].points,
                               team->members[0].rounds, team->pullups,       team->positionsInOrder()};
    return totals;
}

// The results window's part: random results, committed; the totals right after are kept.
struct RandomWindow {
    Tournament& tournament;
    Prompter& prompter;
    std::map<int32_t, Totals> committed;

    // Seed 7 gives the same results on each run; false from the commit is passed on as a window
    // that did not save.
    bool operator()() {
        RandomSource random;
        random.Seed(7);
        RandomiseResults(tournament, random);
        if (!CommitRoundResults(tournament, prompter))
            return false;
        // The snapshot is taken after the commit but before enterResults writes anything or
        // advances.
        committed = totalsOf(tournament);
        return true;
    }
};

// The settings file is read into a fresh tournament, so the value returned is what is on disk, not
// what memory holds.
int settingsRoundsDone(const OpenFixture& open) {
    Tournament reread;
    EXPECT_TRUE(readSettings(reread, open.folder.file("three-rounds.trm")));
    return reread.roundsDone;
}

// A directory under the file's name makes every later write to that path fail with "Is a
// directory"; create_directories also makes any missing parent folders.
void makeUnwritable(const OpenFixture& open, const char* relative) {
    std::filesystem::remove(open.folder.file(relative));
    std::filesystem::create_directories(open.folder.file(relative));
}

TEST(EnterResults, StoresTheRoundAdvancesAndReopensWithTheSameTotals) {
    OpenFixture open;
    open.folder.write("Data/venues5-main.dat", "0 Room A\r\n"); // made by hand: kept
    RandomWindow window{open.tournament, open.prompter, {}};
    // std::ref makes the window fill committed in this object and not in a copy.
    ASSERT_EQ(enterResults(open.tournament, open.prompter, std::ref(window)), EnterResultsOutcome::Advanced);

    EXPECT_TRUE(open.prompter.messages.empty());
    // After advancing, round 5 is being prepared while the settings on disk count 4 completed
    // rounds.
    EXPECT_EQ(roundStatusText(open.tournament), "preparing round #5 (main branch)");
    EXPECT_EQ(settingsRoundsDone(open), 4);
    // The advance writes round 5's teams and adjudicators and round 4's debates XML.
    for (const char* file : {"Data/teams5-main.xml", "Data/adjudicators5-main.xml", "Data/debates4-main.xml"})
        EXPECT_TRUE(open.folder.exists(file)) << file;
    EXPECT_EQ(open.folder.read("Data/venues5-main.dat"), "0 Room A\r\n");

    Tournament reopened;
    ScriptedPrompter quiet;
    ASSERT_TRUE(openTournament(reopened, open.folder.file("three-rounds.trm"), quiet));
    EXPECT_EQ(totalsOf(reopened), totalsOf(open.tournament));
    // What the commit added in memory is what the files give back (the team that sat out this round
    // gets its empty history entry only from the files).
    auto reopenedTotals = totalsOf(reopened);
    // Only rank, speaker and first-speaker totals are compared with the snapshot; pull-ups and
    // positions are left out.
    for (const auto& [ident, totals] : window.committed) {
        const Totals& fromFiles = reopenedTotals[ident];
        EXPECT_EQ(std::get<0>(totals), std::get<0>(fromFiles)) << ident;
        EXPECT_EQ(std::get<1>(totals), std::get<1>(fromFiles)) << ident;
        EXPECT_EQ(std::get<2>(totals), std::get<2>(fromFiles)) << ident;
        EXPECT_EQ(std::get<3>(totals), std::get<3>(fromFiles)) << ident;
    }
}

// The window changes a score in memory and then cancels; the round is reloaded, so the score is 0
// again, the totals are unchanged and no round 5 file exists.
TEST(EnterResults, CancelledWindowReloadsTheRoundFromItsFiles) {
    OpenFixture open;
    const auto before = totalsOf(open.tournament);
    auto window = [&] {
        open.tournament.debates[0].speakerPoints[0][0] = 77;
        return false;
    };
    EXPECT_EQ(enterResults(open.tournament, open.prompter, window), EnterResultsOutcome::Cancelled);
    EXPECT_EQ(open.tournament.debates[0].speakerPoints[0][0], 0);
    EXPECT_EQ(totalsOf(open.tournament), before);
    EXPECT_FALSE(open.folder.exists("Data/teams5-main.xml"));
}

TEST(EnterResults, CancelledWriteKeepsTheEntriesAndCommittingAgainCountsThemOnce) {
    OpenFixture open;
    const auto before = totalsOf(open.tournament);
    // Round 5's adjudicators file is the write made to fail.
    makeUnwritable(open, "Data/adjudicators5-main.xml");
    open.prompter.answers = {true, false}; // Retry, then Cancel
    RandomWindow window{open.tournament, open.prompter, {}};
    ASSERT_EQ(enterResults(open.tournament, open.prompter, std::ref(window)), EnterResultsOutcome::NotSaved);

    const std::string question =
        "Could not write 'Data/adjudicators5-main.xml' - maybe it is opened in another application?\nIs a "
        "directory";
    // The same question is asked twice: once at first and again after Retry.
    EXPECT_EQ(open.prompter.texts(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(open.prompter.messages[0].kind, ScriptedPrompter::Message::RetryCancel);
    // Not advanced: the settings still point at round 4, the teams file this attempt made is gone,
    // and the round in memory still holds what was entered, with the totals as they were.
    EXPECT_EQ(settingsRoundsDone(open), 3);
    EXPECT_FALSE(open.folder.exists("Data/teams5-main.xml"));
    EXPECT_EQ(roundStatusText(open.tournament), "round #4 has been drawn (main branch)");
    // A score of at least 50 shows the random entry was kept; a reloaded round holds 0, as the
    // previous test shows.
    EXPECT_GE(open.tournament.debates[0].speakerPoints[0][0], 50);
    // The totals are as they were, so the failed attempt undid what the commit had added.
    EXPECT_EQ(totalsOf(open.tournament), before);

    // With the directory gone the write succeeds, and committing the kept entries again must give
    // exactly RandomWindow's totals, so nothing of the first commit was counted twice.
    std::filesystem::remove(open.folder.file("Data/adjudicators5-main.xml"));
    open.prompter.messages.clear();
    std::map<int32_t, Totals> recommitted;
    auto commitAgain = [&] {
        const bool committed = CommitRoundResults(open.tournament, open.prompter);
        recommitted = totalsOf(open.tournament);
        return committed;
    };
    ASSERT_EQ(enterResults(open.tournament, open.prompter, commitAgain), EnterResultsOutcome::Advanced);
    EXPECT_EQ(recommitted, window.committed);
}

TEST(EnterResults, CancelledDebatesWriteStopsBeforeAdvancing) {
    OpenFixture open;
    // The round 4 debates file fails first, so the tournament stays drawn at 3 completed rounds
    // and round 5's teams file is never made.
    makeUnwritable(open, "Data/debates4-main.dat");
    RandomWindow window{open.tournament, open.prompter, {}};
    ASSERT_EQ(enterResults(open.tournament, open.prompter, std::ref(window)), EnterResultsOutcome::NotSaved);
    EXPECT_EQ(
        open.prompter.texts(),
        (std::vector<std::string>{"Could not write 'Data/debates4-main.dat' - maybe it is opened in another "
                                  "application?\nIs a directory"}));
    EXPECT_TRUE(open.tournament.isDrawn());
    EXPECT_EQ(open.tournament.roundsDone, 3);
    EXPECT_FALSE(open.folder.exists("Data/teams5-main.xml"));
}

TEST(AdvanceRound, WritesNoFileOfARoundTheBranchHasAndReportsLaterRounds) {
    OpenFixture open;
    RandomWindow window{open.tournament, open.prompter, {}};
    ASSERT_EQ(enterResults(open.tournament, open.prompter, std::ref(window)), EnterResultsOutcome::Advanced);
    // Round 5 played as round 4 was, and round 6 prepared.
    open.folder.write("Data/debates5-main.dat", open.folder.read("Data/debates4-main.dat"));
    open.folder.write("Data/venues5-main.dat", "0 Room A\r\n1 [SN] Room B\r\n");
    for (const char* kind : {"teams", "adjudicators"})
        open.folder.write(std::string("Data/") + kind + "6-main.xml",
                          open.folder.read(std::string("Data/") + kind + "5-main.xml"));
    open.folder.write("Data/venues6-main.dat", open.folder.read("Data/venues5-main.dat"));
    const std::string venues5 = open.folder.read("Data/venues5-main.dat");

    // Round index 3 is round 4; committing it again must not overwrite round 5's existing venues
    // file.
    ASSERT_TRUE(chooseRound(open.tournament, 3, "main", open.prompter));
    auto commit = [&] { return CommitRoundResults(open.tournament, open.prompter); };
    ASSERT_EQ(enterResults(open.tournament, open.prompter, commit), EnterResultsOutcome::Advanced);

    EXPECT_EQ(open.folder.read("Data/venues5-main.dat"), venues5);
    EXPECT_EQ(
        open.prompter.texts(),
        (std::vector<std::string>{"Round overviews for subsequent rounds have been updated. Note that this "
                                  "applies only to\n the automatically created .html files, not to "
                                  "manually created ones."}));
    EXPECT_EQ(open.prompter.messages[0].title, "Palavrine Status");
    // Because round 5's debates file exists, the advance lands on a drawn round 5, and the message
    // about later overviews is shown as status.
    EXPECT_EQ(roundStatusText(open.tournament), "round #5 has been drawn (main branch)");
}

TEST(AdvanceRound, ABranchStartedFromAnEarlierRoundGoesOn) {
    OpenFixture open;
    ASSERT_TRUE(chooseRound(open.tournament, 2, "main", open.prompter));
    // Branch "b2" is started from round 3, and round 3's debates are copied so the new branch
    // holds that round drawn.
    ASSERT_TRUE(startBranch(open.tournament, "b2", open.prompter));
    // Drawn on the new branch as it was on "main".
    open.folder.write("Data/debates3-b2.dat", open.folder.read("Data/debates3-main.dat"));
    ASSERT_TRUE(chooseRound(open.tournament, 2, "b2", open.prompter));
    ASSERT_TRUE(open.tournament.isDrawn());
    open.prompter.messages.clear();

    RandomWindow window{open.tournament, open.prompter, {}};
    ASSERT_EQ(enterResults(open.tournament, open.prompter, std::ref(window)), EnterResultsOutcome::Advanced);
    // The advance writes round 4's teams, adjudicators and venues under the branch's name.
    for (const char* file : {"Data/teams4-b2.xml", "Data/adjudicators4-b2.xml", "Data/venues4-b2.dat"})
        EXPECT_TRUE(open.folder.exists(file)) << file;

    Tournament reopened;
    ScriptedPrompter quiet;
    ASSERT_TRUE(openTournament(reopened, open.folder.file("three-rounds.trm"), quiet));
    EXPECT_EQ(roundStatusText(reopened), "preparing round #4 (b2 branch)");
    // On reopening, the settings point at "b2", held in parent, with round 4 being prepared.
    EXPECT_EQ(reopened.parent.str(), "b2");
}

} // namespace
} // namespace palavrine
