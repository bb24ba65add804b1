// A full-size round: 128 debates, 512 adjudicators of every class, institutions shared between teams
// and adjudicators, named team conflicts and five earlier rounds of meetings.
#include "adjudication/allocation.h"
#include "model/tournament.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using palavrine::Adjudicator;
using palavrine::RandomSource;
using palavrine::Team;
using palavrine::Tournament;

// The round has kDebates debates with palavrine::kPositions teams each, so meeting and conflict
// indices below run from 0 to kDebates * kPositions - 1.
constexpr int kDebates = 128;
constexpr int kInstitutions = 60;
constexpr int kEarlierRounds = 5;

// The same number always gives the same name, so a team and an adjudicator that draw the same
// number share a home institution.
std::string institution(uint32_t number) {
    return "Institution " + std::to_string(number);
}

// The fixed seed makes every run build the same round; any added or reordered call on `shape`
// changes every value drawn after it.
void buildRound(Tournament& tournament) {
    RandomSource shape;
    shape.Seed(2024);
    tournament.teamSize = 2;
    tournament.teamsPerDebate = palavrine::kPositions;
    tournament.roundsDone = kEarlierRounds;
    tournament.breakRounds = 6;
    tournament.breakpointEstimate = 14;
    // The debates must exist before the loop below stores team pointers into them by index.
    tournament.createDebates(kDebates);
    for (int d = 0; d < kDebates; ++d) {
        for (int p = 0; p < palavrine::kPositions; ++p) {
            Team* team = tournament.addTeam("Team " + std::to_string(tournament.teamCount()), "A", "B");
            team->rankPoints = static_cast<double>(shape.Below(16));
            team->home[0].assignUtf8(institution(shape.Below(kInstitutions)));
            tournament.debates[static_cast<std::size_t>(d)].teams[static_cast<std::size_t>(p)] = team;
        }
    }
    tournament.relevantDebates = -1;

    // More panelists than chairs, a few trainees and inactive adjudicators.
    constexpr int kClassWeights[10] = {2, 4, 10, 10, 14, 14, 12, 14, 10, 10};
    // The class weights sum to 100, so a pick under 100 walks the cumulative weights and stops by
    // class 9; for example, a pick of 17 loses 2, 4 and 10 and ends at class 3 with 1 left.
    for (int a = 0; a < palavrine::kMaxAdjudicators; ++a) {
        Adjudicator& judge = *tournament.addAdjudicator();
        judge.name.assignUtf8("Judge " + std::to_string(a));
        int pick = static_cast<int>(shape.Below(100));
        int adjudicatorClass = 0;
        while (pick >= kClassWeights[adjudicatorClass]) {
            pick -= kClassWeights[adjudicatorClass];
            ++adjudicatorClass;
        }
        judge.adjudicatorClass = adjudicatorClass;
        judge.home[0].assignUtf8(institution(shape.Below(kInstitutions)));
        // Only when Below(4) gives 0 does the adjudicator get a second home institution.
        if (shape.Below(4) == 0)
            judge.home[1].assignUtf8(institution(shape.Below(kInstitutions)));
        if (shape.Below(5) == 0)
            judge.teamconflict[0] = static_cast<int32_t>(shape.Below(kDebates * palavrine::kPositions));
        // In each earlier round the judge meets every team of one drawn debate; team d *
        // kPositions + p is the team created at debate d, position p.
        for (int round = 0; round < kEarlierRounds; ++round) {
            const uint32_t debate = shape.Below(kDebates);
            for (int p = 0; p < palavrine::kPositions; ++p)
                tournament.addMeeting(
                    static_cast<int32_t>(debate * palavrine::kPositions + static_cast<uint32_t>(p)),
                    judge.id);
        }
    }
}

// The round is built once outside the timed loop. The random source is seeded once, so the
// iterations continue one stream rather than repeating the same numbers.
void allocateFullRound(benchmark::State& state) {
    Tournament tournament;
    buildRound(tournament);
    RandomSource random;
    random.Seed(7);
    int lastPercent = 0;
    for (auto _ : state) {
        // The progress callback keeps the last percent reported, and DoNotOptimize keeps that
        // store alive.
        palavrine::allocateAdjudicators(
            tournament, false, [&](int percent) { lastPercent = percent; }, random);
        benchmark::DoNotOptimize(lastPercent);
    }
}
BENCHMARK(allocateFullRound)->Unit(benchmark::kMillisecond);

} // namespace
