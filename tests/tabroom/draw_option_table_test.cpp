/*
 * Tests the table of draw flags that the command line shares with the round creation dialog. Flags
 * are looked up by name, and drawFlagValueProblem checks their values alone, without a tournament.
 * applyDrawFlags then applies them to a tournament and returns an empty string on success or the
 * refusal text. A helper builds a small tournament for a chosen number of completed rounds under
 * either rule set, so the tests can cover value checks, refusals tied to the round or the rules,
 * and which stored choices survive.
 */
#include "tabroom/draw_option_table.h"
#include "tabroom/round_creation_form.h"

#include "model/tournament.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// An exact name match in drawFlags is required; an unknown name records a non-fatal failure and
// returns null, so a misspelled name in a case shows up as a failure instead of passing silently.
const DrawFlag* flagNamed(std::string_view name) {
    for (const DrawFlag& flag : drawFlags())
        if (flag.name == name)
            return &flag;
    ADD_FAILURE() << "no flag " << name;
    return nullptr;
}

// Eight active teams and two venues after `roundsDone` rounds.
void populate(Tournament& tournament, int roundsDone, bool wudc) {
    // With roundsDone 0 the next round is round 1, the case the random-draw refusals need; the
    // tests use 2 for a later round.
    tournament.roundsDone = roundsDone;
    tournament.wudcRules = wudc;
    for (int index = 0; index < 8; ++index)
        tournament.addTeam("team " + std::to_string(index), "a", "b");
    for (int index = 0; index < 2; ++index)
        tournament.setVenue(index, "Room " + std::to_string(index), false);
    // setVenue fills the two slots, but the count of venues in use is set on its own here.
    tournament.venueCount = 2;
}

// The command line's flags are refused exactly when the dialog disables their control, with the rule.
TEST(DrawFlags, AreRefusedWhereTheDialogDisablesTheirControl) {
    // One run of flags, with the round count and rule set it is given under and the exact refusal
    // expected, empty when the flags must be accepted.
    struct Case {
        int roundsDone;
        bool wudc;
        std::vector<std::pair<std::string_view, std::string>> flags;
        std::string refusal;
    };
    // Shared ending of the refusal for flags that round 1 cannot use.
    const std::string roundOne = " is not available in round 1, which is drawn at random";
    const Case cases[] = {
        {0, true, {{"--mode", "preserve"}}, "--mode" + roundOne},
        {0, true, {{"--optimize-pullups", ""}}, "--optimize-pullups" + roundOne},
        {0, true, {{"--avoid-local-matches", ""}}, "--avoid-local-matches is not allowed under WUDC rules"},
        {0, false, {{"--avoid-local-matches", ""}, {"--allow-local-adjudication", ""}}, ""},
        {2, true, {{"--mode", "tolerance:3"}}, "--mode tolerance:3 is not allowed under WUDC rules"},
        {2, true, {{"--power-in-brackets", ""}}, "--power-in-brackets is not allowed under WUDC rules"},
        {2, true, {{"--no-optimize-pullups", ""}, {"--bubble", "8"}, {"--knockout", ""}}, ""},
        {2,
         false,
         {{"--mode", "positioned"}, {"--power-in-brackets", ""}},
         "--power-in-brackets needs --mode preserve"},
        {2,
         false,
         {{"--mode", "tolerance:3"}, {"--no-optimize-pullups", ""}},
         "--no-optimize-pullups needs --mode preserve"},
        {2, false, {{"--avoid-local-matches", ""}}, "--avoid-local-matches applies to round 1 only"},
    };
    for (const Case& c : cases) {
        // Cases with no refusal are labelled by their first flag, so a failing trace still tells
        // which case it was.
        SCOPED_TRACE(c.refusal.empty() ? std::string(c.flags[0].first) : c.refusal);
        Tournament tournament;
        populate(tournament, c.roundsDone, c.wudc);
        RoundCreationForm form;
        // The form is prepared on the same tournament before the flags are applied, as it would be
        // when the dialog opens.
        form.prepare(tournament);
        std::vector<GivenDrawFlag> given;
        for (const auto& [name, value] : c.flags)
            given.push_back({flagNamed(name), value});
        // Every value in these cases is well formed, so any refusal has to come from
        // applyDrawFlags, which is the call that reads the tournament.
        EXPECT_EQ(drawFlagValueProblem(given), "");
        EXPECT_EQ(applyDrawFlags(tournament, given), c.refusal);
    }
}

// Only the draw options named by a flag change; options no flag names keep their stored values,
// while the knockout mark is cleared.
TEST(DrawFlags, SetTheTournamentsChoicesAndLeaveTheOthersAsStored) {
    Tournament tournament;
    populate(tournament, 2, false);
    tournament.drawOptions.optimizePullups = false;
    tournament.knockout = true;
    const std::vector<GivenDrawFlag> given = {{flagNamed("--mode"), "tolerance:4"},
                                              {flagNamed("--bubble"), "32"},
                                              {flagNamed("--allow-local-adjudication"), ""}};
    ASSERT_EQ(applyDrawFlags(tournament, given), "");
    const DrawOptions& options = tournament.drawOptions;
    EXPECT_EQ(options.pairing, PairingChoice::Tolerance);
    // "tolerance:4" is split into the pairing choice Tolerance and a rank tolerance of 4.
    EXPECT_EQ(options.rankTolerance(), 4);
    EXPECT_TRUE(options.bubble);
    // "--bubble 32" both turns the bubble on and sets its break size to 32.
    EXPECT_EQ(options.bubbleBreakSize(), 32);
    EXPECT_FALSE(options.avoidLocalAdjudication);
    EXPECT_FALSE(options.optimizePullups); // the stored choice, as the dialog would show it
    EXPECT_FALSE(tournament.knockout);     // a knockout round is named each time it is drawn

    // `allocate` takes only its own flags and leaves the round's mark alone.
    tournament.knockout = true;
    // Passing true as the third argument is the allocate form; with no flags it must keep the
    // knockout mark set just above.
    ASSERT_EQ(applyDrawFlags(tournament, {}, true), "");
    EXPECT_TRUE(tournament.knockout);
}

// The range shown here: tolerance 0 and 21 are refused and 20 passes, a value not of the form
// tolerance:N is refused, and bubble 12 is refused while 64 passes.
TEST(DrawFlags, ValuesAreCheckedBeforeAnyTournamentIsRead) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"--mode", "tolerance:0"}, {"--mode", "tolerance:21"}, {"--mode", "tolerant"}, {"--bubble", "12"}};
    for (const auto& [name, value] : cases)
        EXPECT_NE(drawFlagValueProblem({{flagNamed(name), value}}), "") << value;
    // Several valid flags together give no problem either.
    EXPECT_EQ(drawFlagValueProblem({{flagNamed("--mode"), "tolerance:20"}, {flagNamed("--bubble"), "64"}}),
              "");
}

} // namespace
} // namespace palavrine
