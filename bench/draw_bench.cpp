// Speed of the two draws on the largest field: 512 teams, 128 debates.
#include "draw/power_pairing.h"
#include "draw/round_one_draw.h"
#include "draw/standings.h"
#include "model/draw_options.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace palavrine {
namespace {

// Integer division gives whole debates only.
constexpr int kTeams = kMaxTeams;
constexpr int kDebates = kTeams / kPositions;

// Institutions repeat every 120 teams, so team 0 and team 120 share "Institution 0". There is one
// venue per debate, all selected, so each draw has a room for every debate.
void buildField(Tournament& tournament) {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    for (int i = 0; i < kTeams; ++i) {
        Team* team = tournament.addTeam("Team " + std::to_string(i), "A", "B");
        team->home[0].assignUtf8("Institution " + std::to_string(i % 120));
    }
    for (int v = 0; v < kDebates; ++v) {
        tournament.setVenue(v, "Room " + std::to_string(v), false);
        tournament.venues[static_cast<std::size_t>(v)].selected = true;
    }
}

// Results as a real field gives them: stronger teams win more often, so the rank points spread out.
void applyResults(Tournament& tournament, std::mt19937& generator, const std::vector<double>& strength) {
    // Standard normal noise added to each team's fixed strength decides the order in each debate.
    std::normal_distribution<double> noise(0.0, 1.0);
    for (const Debate& debate : tournament.debates) {
        std::array<std::pair<double, Team*>, kPositions> performances{};
        for (int position = 0; position < kPositions; ++position) {
            Team* team = debate.teams[static_cast<std::size_t>(position)];
            performances[static_cast<std::size_t>(position)] = {
                strength[static_cast<std::size_t>(team->ident)] + noise(generator), team};
        }
        // Sorting the performances in descending order puts the best team at rank 0. That team
        // gets 3 - 0 = 3 rank points, and each later rank gets one point less.
        std::sort(performances.begin(), performances.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int rank = 0; rank < kPositions; ++rank) {
            Team* team = performances[static_cast<std::size_t>(rank)].second;
            team->rankPoints += 3 - rank;
            // The cast truncates toward zero: a performance of 1.27 gives 150 + 12 = 162, and
            // -0.55 gives 150 - 5 = 145.
            team->speakerPoints +=
                150 + static_cast<int>(10 * performances[static_cast<std::size_t>(rank)].first);
        }
    }
    // The history that the next power pairing reads is recorded here: each team's position this
    // round, plus one pull-up for each team that was pulled up.
    for (auto& team : tournament.teams) {
        team->appendPosition(team->currentPosition);
        if (team->pulledUp)
            ++team->pullups;
    }
    // The round count is raised and the field re-sorted so that the next draw pairs on the new
    // standings.
    ++tournament.roundsDone;
    SortTeams(tournament, true);
}

// bracketsMode: 1 preserve brackets, 0 one bracket of the whole field (the slowest case).
void BM_PowerPairing512TeamsAfter8Rounds(benchmark::State& state) {
    // The setup draws round one and then rounds 2 to 8 by power pairing, each followed by results,
    // so the timed draw sees eight rounds of standings.
    Tournament tournament;
    buildField(tournament);
    std::mt19937 generator(8);
    std::normal_distribution<double> talent(0.0, 1.0);
    std::vector<double> strength;
    for (int i = 0; i < kTeams; ++i)
        strength.push_back(talent(generator));

    RandomSource random;
    random.Seed(1);
    drawRoundOne(tournament, random, kDebates, true);
    applyResults(tournament, generator, strength);
    DrawOptions options;
    options.debateCount = kDebates;
    for (int round = 2; round <= 8; ++round) {
        drawPowerPairing(tournament, random, options);
        applyResults(tournament, generator, strength);
    }

    // An argument of 1 picks PreserveBrackets and 0 picks Positioned, matching the two Arg values
    // registered below.
    options.pairing = state.range(0) != 0 ? palavrine::PairingChoice::PreserveBrackets
                                          : palavrine::PairingChoice::Positioned;
    options.tolerance = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        // Each timed draw gets a new seed on the same standings.
        random.Seed(++seed);
        benchmark::DoNotOptimize(drawPowerPairing(tournament, random, options));
    }
}
BENCHMARK(BM_PowerPairing512TeamsAfter8Rounds)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Round one needs no results, so the field is drawn as first built.
void BM_RoundOne512Teams(benchmark::State& state) {
    Tournament tournament;
    buildField(tournament);
    RandomSource random;
    uint32_t seed = 0;
    for (auto _ : state) {
        random.Seed(++seed);
        benchmark::DoNotOptimize(drawRoundOne(tournament, random, kDebates, true));
    }
}
BENCHMARK(BM_RoundOne512Teams)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace palavrine
