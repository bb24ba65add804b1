// The whole commands at round 15 of the largest tournament the formats allow (512 teams, 512
// adjudicators, 128 venues), as a command-line process runs them: each iteration starts from the files
// of a fresh copy, with nothing parsed yet. The tournament is simulated once per process, under the
// build folder.
#include "model/prompter.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "store/memory_reuse.h"
#include "store/xml_parser.h"
#include "tabroom/advance_round.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/round_lookup.h"
#include "tabroom/simulation.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using palavrine::Tournament;

constexpr int kLastRound = 15;
constexpr uint32_t kSeed = 7;

palavrine::SimulationSize fullSize(int rounds) {
    palavrine::SimulationSize size;
    size.teams = palavrine::kMaxTeams;
    size.adjudicators = palavrine::kMaxAdjudicators;
    size.venues = palavrine::kMaxVenues;
    size.rounds = rounds;
    size.seed = kSeed;
    return size;
}

// The tab director who confirms everything; a message would mean the run went wrong.
class ConfirmingPrompter : public palavrine::Prompter {
  public:
    bool askOkCancel(const std::string&, const std::string&) override { return true; }
    bool askRetryCancel(const std::string&, const std::string&) override { return false; }
    void tell(const std::string&, const std::string&) override {}
};

// The draw command's steps: open to change, the dialog's defaults, draw, allocate, save, republish.
bool drawRound(const std::string& settings, uint32_t seed) {
    ConfirmingPrompter prompter;
    Tournament tournament;
    if (!palavrine::openTournamentToChange(tournament, settings, prompter))
        return false;
    palavrine::RoundCreationForm form;
    form.prepare(tournament);
    std::vector<bool> venues;
    std::string reason;
    if (!palavrine::selectFirstVenues(tournament, palavrine::defaultVenueCount(tournament), venues, reason))
        return false;
    form.setVenuesSelected(tournament, venues);
    palavrine::RandomSource random;
    random.Seed(seed);
    palavrine::RepublishReport pages;
    return palavrine::drawAndSaveRound(tournament, form, "This House would benchmark", random, prompter,
                                       pages) &&
           pages.complete();
}

// The results command with random results: open, commit, save, advance, republish.
bool enterResults(const std::string& settings, uint32_t seed) {
    ConfirmingPrompter prompter;
    Tournament tournament;
    if (!palavrine::openRoundForResults(tournament, settings, prompter))
        return false;
    palavrine::RandomSource random;
    random.Seed(seed);
    palavrine::RepublishReport pages;
    return palavrine::enterRandomResults(tournament, random, prompter, pages) && pages.complete();
}

// Fourteen rounds played ("before"), and the same with round 15 drawn ("drawn").
struct FullSizeTournament {
    fs::path root = fs::path(PALAVRINE_BENCH_FOLDER) / "full-size";
    fs::path before = root / "before";
    fs::path drawn = root / "drawn";
    fs::path scratch = root / "scratch";
    bool ready = false;

    FullSizeTournament() {
        // As the programs do at start.
        palavrine::keepFreedMemoryForReuse();
        std::error_code error;
        fs::remove_all(root, error);
        fs::create_directories(root, error);
        palavrine::SilentPrompter prompter;
        palavrine::SimulationResult result;
        if (!palavrine::simulateTournament(before.string(), fullSize(kLastRound - 1), prompter, {}, result))
            return;
        fs::copy(before, drawn, fs::copy_options::recursive, error);
        ready = !error && drawRound(settings(drawn), kSeed);
    }

    static std::string settings(const fs::path& folder) { return (folder / "simulation.trm").string(); }

    // A fresh copy of `from` to work in, and nothing parsed yet, as in a new process.
    std::string freshCopy(const fs::path& from) const {
        std::error_code error;
        fs::remove_all(scratch, error);
        fs::copy(from, scratch, fs::copy_options::recursive, error);
        palavrine::forgetParsedDocuments();
        return settings(scratch);
    }
};

const FullSizeTournament& prepared(benchmark::State& state) {
    static const FullSizeTournament tournament;
    if (!tournament.ready)
        state.SkipWithError("the full-size tournament could not be simulated");
    return tournament;
}

void openRound15(benchmark::State& state) {
    const FullSizeTournament& tournament = prepared(state);
    palavrine::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        palavrine::forgetParsedDocuments();
        Tournament opened;
        state.ResumeTiming();
        if (!palavrine::openTournament(opened, FullSizeTournament::settings(tournament.before), prompter,
                                       palavrine::OpenFor::Reading)) {
            state.SkipWithError("the tournament did not open");
            break;
        }
    }
}
BENCHMARK(openRound15)->Unit(benchmark::kMillisecond);

void drawRound15(benchmark::State& state) {
    const FullSizeTournament& tournament = prepared(state);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string settings = tournament.freshCopy(tournament.before);
        state.ResumeTiming();
        if (!drawRound(settings, kSeed)) {
            state.SkipWithError("the round was not drawn");
            break;
        }
    }
}
BENCHMARK(drawRound15)->Unit(benchmark::kMillisecond);

void enterResultsRound15(benchmark::State& state) {
    const FullSizeTournament& tournament = prepared(state);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string settings = tournament.freshCopy(tournament.drawn);
        state.ResumeTiming();
        if (!enterResults(settings, kSeed + 1)) {
            state.SkipWithError("the results were not stored");
            break;
        }
    }
}
BENCHMARK(enterResultsRound15)->Unit(benchmark::kMillisecond);

// Setup and all 15 rounds: draw, slides, results, as `palavrine-cli simulate` plays them.
void simulate15Rounds(benchmark::State& state) {
    const FullSizeTournament& tournament = prepared(state);
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code error;
        fs::remove_all(tournament.scratch, error);
        palavrine::forgetParsedDocuments();
        palavrine::SilentPrompter prompter;
        palavrine::SimulationResult result;
        state.ResumeTiming();
        if (!palavrine::simulateTournament(tournament.scratch.string(), fullSize(kLastRound), prompter, {},
                                           result)) {
            state.SkipWithError("the simulation stopped");
            break;
        }
    }
}
BENCHMARK(simulate15Rounds)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
