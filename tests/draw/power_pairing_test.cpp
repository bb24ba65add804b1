/*
 * Checks drawPowerPairing on small tournaments whose standings are built to a known order, with
 * each team's position history set up front so that the position rules have something to act on.
 * Every test goes through one helper that sorts the standings, seeds a RandomSource and calls the
 * draw, so a given seed always yields the same draw. The tests cover brackets that fill exactly,
 * pull-ups and how they are chosen, avoiding the positions held last, the tolerance pairing, fewer
 * venues than teams, and requests the draw refuses without touching the draw already made.
 */
#include "draw/power_pairing.h"

#include "draw/standings.h"
#include "draw_builders.h"
#include "model/draw_options.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace palavrine {
namespace {

using test::addDrawTeam;
using test::addSelectedVenues;
using test::drawnIdents;
using test::expectCompleteDraw;
using test::setHistory;

// Teams on the given rank points, in that order, with falling speaker points so that the standings
// keep the order given.
std::vector<Team*> addTeamsOn(Tournament& tournament, const std::vector<double>& points) {
    // Each new team gets speaker points 1000 minus the number of teams already added, so the first
    // gets 1000, the second 999 and so on. Teams on equal rank points therefore sort in the order
    // they are listed.
    std::vector<Team*> teams;
    for (double rankPoints : points)
        teams.push_back(&addDrawTeam(tournament, rankPoints, 1000 - tournament.teamCount()));
    return teams;
}

// Only the number of debates is set; every other option keeps its default, which is what
// optionsFor(n) means in the tests below.
DrawOptions optionsFor(int debateCount) {
    DrawOptions options;
    options.debateCount = debateCount;
    return options;
}

// The standings are sorted first, with active teams first, because the draw reads the team list in
// that order. The default seed of 1 lets tests that don't care about randomness still repeat
// exactly.
bool draw(Tournament& tournament, const DrawOptions& options, uint32_t seed = 1) {
    SortTeams(tournament, true);
    RandomSource random;
    random.Seed(seed);
    return drawPowerPairing(tournament, random, options);
}

// Finds the debate by comparing pointers and returns -1 for a team that sits in no debate, such as
// one left out when there are fewer debates than teams.
int debateOf(const Tournament& tournament, const Team* team) {
    for (int d = 0; d < tournament.debateCount(); ++d)
        for (const Team* seated : tournament.debates[static_cast<std::size_t>(d)].teams)
            if (seated == team)
                return d;
    return -1;
}

// The bool pulledUp adds as 0 or 1, so this counts the teams the draw marked as pulled up.
int pulledUpCount(const std::vector<Team*>& teams) {
    int count = 0;
    for (const Team* team : teams)
        count += team->pulledUp;
    return count;
}

// Sixteen teams in four runs of four on 3, 2, 1 and 0 points fill four debates exactly, so debate
// d must hold only the teams on 3 - d points and nobody is pulled up.
TEST(PowerPairing, EqualBracketsOfFourNeedNoPullups) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0});
    for (Team* team : teams)
        setHistory(*team, {static_cast<int>(team->ident % 4)});
    addSelectedVenues(tournament, 4);
    ASSERT_TRUE(draw(tournament, optionsFor(4)));
    expectCompleteDraw(tournament, 4);
    for (int d = 0; d < 4; ++d)
        for (const Team* team : tournament.debates[static_cast<std::size_t>(d)].teams) {
            EXPECT_EQ(team->rankPoints, 3 - d);
            EXPECT_FALSE(team->pulledUp);
        }
}

// Twelve teams on 6, 5 and 4 points over three debates. The top two debates have 8 seats for five
// 6-point teams, so 3 of the four 5-point teams are pulled up. The fourth joins all three 4-point
// teams in debate 2, and the whole 4-point run counts as pulled up.
TEST(PowerPairing, PullupsAreChosenWhereTheNextRunIsTooLargeAndTakenWholeOtherwise) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {6, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4});
    addSelectedVenues(tournament, 3);
    ASSERT_TRUE(draw(tournament, optionsFor(3)));
    expectCompleteDraw(tournament, 3);
    // Teams 5 to 8 are the four on 5 points.
    const std::vector<Team*> fivePoints(teams.begin() + 5, teams.begin() + 9);
    EXPECT_EQ(pulledUpCount(fivePoints), 3);
    // The three pull-ups join the top bracket; the fourth leads the second one.
    for (const Team* team : fivePoints) {
        if (team->pulledUp) {
            EXPECT_LT(debateOf(tournament, team), 2);
        } else {
            EXPECT_EQ(debateOf(tournament, team), 2);
        }
    }
    for (int i = 9; i < 12; ++i) {
        EXPECT_TRUE(teams[static_cast<std::size_t>(i)]->pulledUp);
        EXPECT_EQ(debateOf(tournament, teams[static_cast<std::size_t>(i)]), 2);
    }
}

TEST(PowerPairing, PullupsAvoidTeamsPulledUpBefore) {
    for (bool randomWithin : {false, true})
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(seed);
            Tournament tournament;
            const auto teams = addTeamsOn(tournament, {6, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4});
            teams[5]->pullups = 1;
            addSelectedVenues(tournament, 3);
            DrawOptions options = optionsFor(3);
            options.powerInBrackets = !randomWithin;
            ASSERT_TRUE(draw(tournament, options, seed));
            EXPECT_FALSE(teams[5]->pulledUp);
            EXPECT_EQ(debateOf(tournament, teams[5]), 2);
        }
}

// Eight teams level on points with powerInBrackets set: team i must sit in debate i / 4 at seat i
// % 4, which is exactly the list order.
TEST(PowerPairing, WithoutRandomnessTheBestTeamsMeetInStandingsOrder) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {2, 2, 2, 2, 2, 2, 2, 2});
    addSelectedVenues(tournament, 2);
    DrawOptions options = optionsFor(2);
    options.powerInBrackets = true;
    ASSERT_TRUE(draw(tournament, options));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tournament.debates[static_cast<std::size_t>(i / 4)].teams[static_cast<std::size_t>(i % 4)],
                  teams[static_cast<std::size_t>(i)]);
}

TEST(PowerPairing, AvoidsThePositionsHeldLast) {
    for (bool bracketsMode : {true, false})
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(seed);
            Tournament tournament;
            const auto teams = addTeamsOn(tournament, {5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 3, 3});
            for (std::size_t i = 0; i < teams.size(); ++i)
                setHistory(*teams[i], {static_cast<int>((i + 1) % 4), static_cast<int>(i % 2)});
            addSelectedVenues(tournament, 3);
            DrawOptions options = optionsFor(3);
            options.pairing = bracketsMode ? PairingChoice::PreserveBrackets : PairingChoice::Positioned;
            // Tolerance 0 with either the PreserveBrackets or the Positioned choice. Only
            // Positioned is also required to draw without any pull-up.
            options.tolerance = 0;
            ASSERT_TRUE(draw(tournament, options, seed));
            expectCompleteDraw(tournament, 3);
            for (const Team* team : teams)
                EXPECT_NE(team->currentPosition, static_cast<int>(team->ident % 2));
            if (!bracketsMode) {
                EXPECT_EQ(pulledUpCount(teams), 0);
            }
        }
}

// All four teams held position 0 last, so none is allowed it, yet the single debate must still be
// filled completely.
TEST(PowerPairing, APositionNobodyMayTakeIsStillFilled) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {3, 3, 3, 3});
    for (Team* team : teams)
        setHistory(*team, {0});
    addSelectedVenues(tournament, 1);
    ASSERT_TRUE(draw(tournament, optionsFor(1)));
    expectCompleteDraw(tournament, 1);
}

TEST(PowerPairing, APullupIsTakenEvenWhenNoCandidateHasSlack) {
    // Everyone held Opening Government last: the one missing team can sit nowhere the bracket still
    // has room for, yet the bracket must be filled.
    Tournament tournament;
    // Three teams on 6 points leave one seat in debate 0. teams[3], the first of the 5-point run,
    // must take it even though every candidate held position 0 last.
    const auto teams = addTeamsOn(tournament, {6, 6, 6, 5, 5, 5, 5, 4});
    for (Team* team : teams)
        setHistory(*team, {0});
    addSelectedVenues(tournament, 2);
    DrawOptions options = optionsFor(2);
    options.powerInBrackets = true;
    ASSERT_TRUE(draw(tournament, options));
    expectCompleteDraw(tournament, 2);
    EXPECT_TRUE(teams[3]->pulledUp);
    EXPECT_EQ(debateOf(tournament, teams[3]), 0);
}

TEST(PowerPairing, RankPointsLevelOnlyWithinTheBracketToleranceStillFillTheDebates) {
    // 5.0005 and 5.0 form one run, but only the first is eligible at the run's own points; the pull-up
    // limit must not search forever and the debate must still be filled.
    Tournament tournament;
    // 5.0005 sorts ahead of the three 5.0 teams but shares their bracket. Of that four-team run
    // only teams[5] is pulled up into debate 0 or 1.
    const auto teams = addTeamsOn(tournament, {6, 6, 6, 6, 6, 5.0005, 5, 5, 5, 4, 4, 4});
    addSelectedVenues(tournament, 3);
    ASSERT_TRUE(draw(tournament, optionsFor(3)));
    expectCompleteDraw(tournament, 3);
    EXPECT_TRUE(teams[5]->pulledUp);
}

// Eight teams on 4 points and two blocks of four below, with two-round histories. With tolerance
// 2, lower teams join the top debates in whole blocks of four.
TEST(PowerPairing, ToleranceAddsBlocksOfTeamsFromBelow) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2});
    for (std::size_t i = 0; i < teams.size(); ++i)
        setHistory(*teams[i], {static_cast<int>(i % 4), static_cast<int>((i / 4) % 4)});
    addSelectedVenues(tournament, 4);
    DrawOptions options = optionsFor(4);
    options.pairing = PairingChoice::Tolerance;
    options.tolerance = 2;
    ASSERT_TRUE(draw(tournament, options));
    expectCompleteDraw(tournament, 4);
    // At least one block of four lower teams joins the top bracket, every one of them pulled up.
    int joined = 0;
    for (const Debate& debate : tournament.debates) {
        // A debate counts as top-bracket as soon as any of its teams has 4 points. Every lower
        // team in it must be pulled up, and their count must be a multiple of four.
        const bool topBracket = std::any_of(debate.teams.begin(), debate.teams.end(),
                                            [](const Team* team) { return team->rankPoints == 4; });
        for (const Team* team : debate.teams)
            if (topBracket && team->rankPoints < 4) {
                EXPECT_TRUE(team->pulledUp);
                ++joined;
            }
    }
    EXPECT_GE(joined, 4);
    EXPECT_EQ(joined % 4, 0);
}

// The 4-point run lies 6 below the five 10-point teams, beyond tolerance 2. The draw falls back to
// ordinary pull-ups, so 3 of the four 4-point teams fill the top two debates beside all five 10s.
TEST(PowerPairing, ToleranceFallsBackToTheNextRunWhenItLiesTooFarBelow) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {10, 10, 10, 10, 10, 4, 4, 4, 4, 3, 3, 3});
    addSelectedVenues(tournament, 3);
    DrawOptions options = optionsFor(3);
    options.pairing = PairingChoice::Tolerance;
    options.tolerance = 2;
    ASSERT_TRUE(draw(tournament, options));
    expectCompleteDraw(tournament, 3);
    const std::vector<Team*> fourPoints(teams.begin() + 5, teams.begin() + 9);
    EXPECT_EQ(pulledUpCount(fourPoints), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(debateOf(tournament, teams[static_cast<std::size_t>(i)]), 2);
}

// Twelve teams but only two debates, because venue 0 is deselected. Teams 8 to 11, the 1-point
// run, stay unseated with currentPosition -1, and no debate is put in venue 0.
TEST(PowerPairing, OnlyTheBestTeamsDebateWhenFewerVenuesAreSelected) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1});
    addSelectedVenues(tournament, 3);
    tournament.venues[0].selected = false;
    ASSERT_TRUE(draw(tournament, optionsFor(2)));
    expectCompleteDraw(tournament, 2);
    for (int i = 8; i < 12; ++i)
        EXPECT_EQ(teams[static_cast<std::size_t>(i)]->currentPosition, -1);
    for (const Debate& debate : tournament.debates)
        EXPECT_NE(debate.venue, &tournament.venues[0]);
}

// Drawing the same tournament again replaces the earlier draw. Seed 42 twice gives the same
// seating, and seed 43 gives a different one.
TEST(PowerPairing, SameSeedSameDraw) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {7, 7, 6, 6, 6, 5, 4, 4, 4, 4, 3, 3, 2, 1, 1, 0});
    for (std::size_t i = 0; i < teams.size(); ++i)
        setHistory(*teams[i], {static_cast<int>(i % 4), static_cast<int>((i * 3) % 4)});
    addSelectedVenues(tournament, 4);
    ASSERT_TRUE(draw(tournament, optionsFor(4), 42));
    const auto first = drawnIdents(tournament);
    ASSERT_TRUE(draw(tournament, optionsFor(4), 42));
    EXPECT_EQ(drawnIdents(tournament), first);
    ASSERT_TRUE(draw(tournament, optionsFor(4), 43));
    EXPECT_NE(drawnIdents(tournament), first);
}

// Four active teams have each held every position, but the inactive fifth has held only three, so
// allPositionsSeen stays false. Once its history covers all four, the flag turns true.
TEST(PowerPairing, NotesWhetherEveryTeamHasHeldEveryPosition) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {3, 3, 3, 3, 0});
    for (Team* team : teams)
        setHistory(*team, {0, 1, 2, 3});
    teams[4]->active = false;
    setHistory(*teams[4], {0, 1, 2});
    addSelectedVenues(tournament, 1);
    ASSERT_TRUE(draw(tournament, optionsFor(1)));
    EXPECT_FALSE(tournament.allPositionsSeen); // the inactive team counts too
    setHistory(*teams[4], {3, 0, 1, 2});
    ASSERT_TRUE(draw(tournament, optionsFor(1)));
    EXPECT_TRUE(tournament.allPositionsSeen);
    expectCompleteDraw(tournament, 1);
}

// Every refused call below must leave the seating from this first draw in place, which the last
// check compares.
TEST(PowerPairing, RefusesWhatCannotBeDrawnAndChangesNothing) {
    Tournament tournament;
    const auto teams = addTeamsOn(tournament, {3, 3, 3, 3, 2, 2, 2, 2});
    addSelectedVenues(tournament, 2);
    ASSERT_TRUE(draw(tournament, optionsFor(2)));
    const auto before = drawnIdents(tournament);
    EXPECT_FALSE(draw(tournament, optionsFor(3))); // 12 places for 8 teams
    EXPECT_FALSE(draw(tournament, optionsFor(0)));
    teams[7]->active = false;
    EXPECT_FALSE(draw(tournament, optionsFor(2))); // an inactive team among the best 8
    teams[7]->active = true;
    tournament.venues[1].selected = false;
    EXPECT_FALSE(draw(tournament, optionsFor(2))); // one venue for two debates
    EXPECT_EQ(drawnIdents(tournament), before);
}

} // namespace
} // namespace palavrine
