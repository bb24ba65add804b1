// The draw editor on a full-size round: 128 debates, 512 adjudicators placed by the allocation, five
// earlier rounds of meetings. Every hand change refreshes the whole editor, so refresh is what the user
// waits for after each drop.
#include "adjudication/allocation.h"
#include "model/tournament.h"
#include "tabroom/draw_editor.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using palavrine::Adjudicator;
using palavrine::DrawEditor;
using palavrine::Place;
using palavrine::RandomSource;
using palavrine::Tournament;

constexpr int kDebates = 128;
constexpr int kInstitutions = 60;

void buildAllocatedRound(Tournament& tournament) {
    RandomSource shape;
    shape.Seed(99);
    tournament.teamSize = 2;
    tournament.teamsPerDebate = palavrine::kPositions;
    tournament.roundsDone = 5;
    tournament.breakRounds = 6;
    tournament.breakpointEstimate = 14;
    tournament.relevantDebates = 40;
    tournament.wudcRules = false;
    tournament.createDebates(kDebates);
    for (int d = 0; d < kDebates; ++d) {
        palavrine::Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
        tournament.setVenue(d, "Room " + std::to_string(d), d % 16 == 0);
        debate.venue = &tournament.venues[static_cast<std::size_t>(d)];
        debate.venue->debate = &debate;
        for (int p = 0; p < palavrine::kPositions; ++p) {
            palavrine::Team* team =
                tournament.addTeam("Team " + std::to_string(tournament.teamCount()), "A", "B");
            team->rankPoints = 15 - d / 8;
            team->home[0].assignUtf8("Institution " + std::to_string(shape.Below(kInstitutions)));
            team->special = shape.Below(50) == 0;
            debate.teams[static_cast<std::size_t>(p)] = team;
        }
    }
    tournament.venueCount = kDebates;
    for (int a = 0; a < palavrine::kMaxAdjudicators; ++a) {
        Adjudicator& judge = *tournament.addAdjudicator();
        judge.name.assignUtf8("Judge " + std::to_string(a));
        judge.adjudicatorClass = 1 + static_cast<int>(shape.Below(9));
        judge.home[0].assignUtf8("Institution " + std::to_string(shape.Below(kInstitutions)));
        if (shape.Below(3) == 0)
            judge.attrib[0].assignUtf8(shape.Below(2) == 0 ? "ESL" : "EFL");
        for (int round = 0; round < 5; ++round)
            for (int p = 0; p < palavrine::kPositions; ++p)
                tournament.addMeeting(static_cast<int32_t>(shape.Below(kDebates * palavrine::kPositions)),
                                      judge.id);
    }
    RandomSource random;
    random.Seed(7);
    palavrine::allocateAdjudicators(tournament, false, {}, random);
}

void refreshFullRound(benchmark::State& state) {
    Tournament tournament;
    buildAllocatedRound(tournament);
    DrawEditor editor(tournament);
    editor.prepare();
    for (auto _ : state) {
        editor.refresh();
        benchmark::DoNotOptimize(editor.grid().data());
    }
}
BENCHMARK(refreshFullRound)->Unit(benchmark::kMillisecond);

// A drop and the refresh behind it: the chair of the first debate exchanged with the last debate's chair
// and back, so every iteration starts from the same round.
void exchangeChairsFullRound(benchmark::State& state) {
    Tournament tournament;
    buildAllocatedRound(tournament);
    DrawEditor editor(tournament);
    editor.avoidCollisions = false;
    editor.prepare();
    for (auto _ : state) {
        const Place first = editor.gridPlace(0, palavrine::kFirstPanelColumn);
        const Place last = editor.gridPlace(kDebates - 1, palavrine::kFirstPanelColumn);
        benchmark::DoNotOptimize(editor.drop(first, last));
    }
}
BENCHMARK(exchangeChairsFullRound)->Unit(benchmark::kMillisecond);

} // namespace
