// Many seeded rounds over random tournaments: whatever the field, the results and the options, every
// drawn team is seated once, brackets are respected and a seed reproduces its draw.
#include "draw/power_pairing.h"
#include "draw/round_one_draw.h"
#include "draw/standings.h"
#include "draw_builders.h"
#include "model/draw_options.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>

namespace palavrine {
namespace {

using test::addDrawTeam;
using test::addSelectedVenues;
using test::drawnIdents;
using test::expectCompleteDraw;

// Slack for comparing rank points held as doubles. The points here are whole numbers, so it only
// absorbs rounding.
constexpr double kLevel = 0.001;

// Ranks each debate at random and adds the points the way results entry does in the simple case.
void applyRandomResults(Tournament& tournament, std::mt19937& generator) {
    // Expects every debate to be full, as `expectCompleteDraw` has checked just before.
    for (const Debate& debate : tournament.debates) {
        std::array<int, kPositions> ranks = {0, 1, 2, 3};
        // A random permutation of ranks 0 to 3: rank 0 earns 3 points and rank 3 earns none.
        // Speaker points fall between 120 and 179.
        std::shuffle(ranks.begin(), ranks.end(), generator);
        for (int position = 0; position < kPositions; ++position) {
            Team* team = debate.teams[static_cast<std::size_t>(position)];
            team->rankPoints += 3 - ranks[static_cast<std::size_t>(position)];
            team->speakerPoints += 120 + static_cast<int>(generator() % 60);
        }
    }
    // Every team, seated or not, appends one history entry per round. Undrawn teams get
    // `kNoDebatePosition`, so history length stays equal to the rounds done.
    for (auto& team : tournament.teams) {
        team->appendPosition(team->currentPosition >= 0 ? team->currentPosition : kNoDebatePosition);
        if (team->pulledUp)
            ++team->pullups;
    }
    tournament.roundsDone++;
}

// A team not pulled up never meets a team above its own points; in brackets every debate of the top
// holds at least one team that was not pulled up, so debates come in order of their best team.
void expectBracketRules(const Tournament& tournament, bool preserveBrackets) {
    // Starts far above any reachable points so the first debate always passes the ordering check.
    double previousBest = 1e9;
    for (const Debate& debate : tournament.debates) {
        double best = -1;
        for (const Team* team : debate.teams)
            best = std::max(best, team->rankPoints);
        // A team that was not pulled up must hold the best points in its room, within `kLevel`.
        for (const Team* team : debate.teams) {
            if (!team->pulledUp) {
                EXPECT_LT(best - team->rankPoints, kLevel) << team->name.str();
            }
        }
        // Only with zero rank tolerance: debate bests never rise down the draw, and no debate
        // consists of pulled-up teams alone.
        if (preserveBrackets) {
            EXPECT_LT(best, previousBest + kLevel);
            EXPECT_TRUE(std::any_of(debate.teams.begin(), debate.teams.end(),
                                    [](const Team* team) { return !team->pulledUp; }));
        }
        previousBest = best;
    }
}

TEST(DrawProperties, RandomTournamentsDrawWholeValidRepeatableRounds) {
    // A fixed seed makes every field, option and result of the test repeat from run to run.
    std::mt19937 generator(20240611);
    int draws = 0;
    for (int tournamentNumber = 0; tournamentNumber < 14; ++tournamentNumber) {
        // Sizes spread over 8 to 512 teams, the largest field always among them.
        const int activeTeams = tournamentNumber == 0 ? 512 : 4 * (2 + static_cast<int>(generator() % 127));
        // Up to three extra teams are marked inactive, capped so the total stays within
        // `kMaxTeams`.
        const int inactiveTeams = std::min(static_cast<int>(generator() % 4), kMaxTeams - activeTeams);
        const int rounds = 2 + static_cast<int>(generator() % 11);
        SCOPED_TRACE("tournament " + std::to_string(tournamentNumber) + ": " + std::to_string(activeTeams) +
                     " teams");

        Tournament tournament;
        for (int i = 0; i < activeTeams + inactiveTeams; ++i)
            addDrawTeam(tournament, 0, 0, "Institution " + std::to_string(generator() % 40));
        // The same index can be drawn twice, so fewer teams than `inactiveTeams` may end up
        // inactive.
        for (int i = 0; i < inactiveTeams; ++i)
            tournament.team(static_cast<int>(generator() % static_cast<unsigned>(tournament.teamCount())))
                .active = false;
        int active = 0;
        for (const auto& team : tournament.teams)
            active += team->active;
        // Inactive teams are switched back on from the front, aiming for an active count that
        // fills whole debates.
        if (active % kPositions != 0)
            for (int i = 0; active % kPositions != 0; ++i)
                if (!tournament.team(i).active) {
                    tournament.team(i).active = true;
                    ++active;
                }
        const int fullDebates = active / kPositions;
        // One venue per full debate, capped at `kMaxVenues`.
        addSelectedVenues(tournament, std::min(fullDebates, kMaxVenues));

        RandomSource random;
        random.Seed(static_cast<uint32_t>(generator()));
        ASSERT_TRUE(drawRoundOne(tournament, random, fullDebates, generator() % 2 == 0));
        expectCompleteDraw(tournament, fullDebates);
        applyRandomResults(tournament, generator);

        for (int round = 1; round < rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            // Standings are re-sorted from the latest results before each power-paired draw.
            SortTeams(tournament, true);
            DrawOptions options;
            // One round in four draws between 1 and all full debates. The teams left over must
            // then have `currentPosition` -1.
            options.debateCount =
                generator() % 4 == 0 ? 1 + static_cast<int>(generator() % fullDebates) : fullDebates;
            // Mode 3 gives Positioned and mode 1 gives Tolerance. Modes 0 and 2 both give
            // PreserveBrackets, so about half the rounds keep brackets. A tolerance of 1 to 3 is
            // set only in Tolerance mode.
            const unsigned mode = generator() % 4;
            options.pairing = mode == 3   ? PairingChoice::Positioned
                              : mode == 1 ? PairingChoice::Tolerance
                                          : PairingChoice::PreserveBrackets;
            options.tolerance = mode == 1 ? 1 + static_cast<int>(generator() % 3) : 0;
            options.powerInBrackets = generator() % 3 == 0;
            options.optimizePullups = generator() % 2 == 0;
            // Exactly the first `debateCount` venues are selected, so the draw has precisely
            // enough rooms.
            for (int v = 0; v < tournament.venueCount; ++v)
                tournament.venues[static_cast<std::size_t>(v)].selected = v < options.debateCount;

            const uint32_t seed = static_cast<uint32_t>(generator());
            random.Seed(seed);
            ASSERT_TRUE(drawPowerPairing(tournament, random, options));
            ++draws;
            expectCompleteDraw(tournament, options.debateCount);
            // Pull-up marks are only expected in bracket modes. In any other mode no team may
            // carry one.
            if (options.bracketsMode()) {
                expectBracketRules(tournament, options.rankTolerance() == 0);
            } else {
                for (const auto& team : tournament.teams)
                    EXPECT_FALSE(team->pulledUp);
            }

            // Drawing again over the existing draw with the same seed must reproduce every team
            // and venue. The repeated draw is also the one whose results are applied.
            const auto drawn = drawnIdents(tournament);
            random.Seed(seed);
            ASSERT_TRUE(drawPowerPairing(tournament, random, options));
            EXPECT_EQ(drawnIdents(tournament), drawn);
            // Stops at the first failing round, because later rounds build on its results and
            // would only repeat the failure.
            if (HasFailure())
                return;
            applyRandomResults(tournament, generator);
        }
    }
    // Guards that the loops really ran many power-paired draws rather than ending early.
    EXPECT_GT(draws, 50);
}

} // namespace
} // namespace palavrine
