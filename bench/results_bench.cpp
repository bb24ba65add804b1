// "Enter results" on a full-size tournament: 512 teams in 128 debates after nine rounds. The commit is
// quick; what the tab director waits for is the rest of the command: the round's debates file and its
// export, the advance, the rebuild of every page of all ten rounds and the registration pages.
#include "model/prompter.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "results/round_results.h"
#include "store/atomic_file.h"
#include "tabroom/enter_results.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_creation.h"
#include "tabroom/save_round.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using palavrine::Prompter;
using palavrine::RandomSource;
using palavrine::Tournament;

// kTeams fills every position of every debate, and there are two adjudicators per debate.
constexpr int kDebates = 128;
constexpr int kTeams = kDebates * palavrine::kPositions;
constexpr int kAdjudicators = 2 * kDebates;
constexpr int kInstitutions = 60;
constexpr int kFinishedRounds = 9;

// Nobody answers: a question would mean the run went wrong, and it stops the command.
class QuietPrompter : public Prompter {
  public:
    // Both questions answer false, so any question cancels the command and the preparation or the
    // timed loop reports failure.
    bool askOkCancel(const std::string&, const std::string&) override { return false; }
    bool askRetryCancel(const std::string&, const std::string&) override { return false; }
    void tell(const std::string&, const std::string&) override {}
};

// Passed to newTournament as the settings step. The fixed seed gives every process the same
// registration. Every team and adjudicator takes one of the kInstitutions institutions. venueCount
// matches the kDebates rooms set, so each debate can have a venue.
void registerEveryone(Tournament& tournament) {
    RandomSource shape;
    shape.Seed(2025);
    for (int t = 0; t < kTeams; ++t) {
        palavrine::Team* team =
            tournament.addTeam("Team " + std::to_string(t), "Speaker " + std::to_string(t) + "a",
                               "Speaker " + std::to_string(t) + "b");
        team->home[0].assignUtf8("Institution " + std::to_string(shape.Below(kInstitutions)));
    }
    for (int a = 0; a < kAdjudicators; ++a) {
        palavrine::Adjudicator& judge = *tournament.addAdjudicator();
        judge.name.assignUtf8("Judge " + std::to_string(a));
        judge.adjudicatorClass = 1 + static_cast<int>(shape.Below(9));
        judge.home[0].assignUtf8("Institution " + std::to_string(shape.Below(kInstitutions)));
    }
    for (int v = 0; v < kDebates; ++v)
        tournament.setVenue(v, "Room " + std::to_string(v), false);
    tournament.venueCount = kDebates;
}

// All kDebates venues are selected and the draw is seeded by the round number, so each round's
// draw repeats across runs. The save runs only when createDraw succeeds.
bool drawRound(Tournament& tournament, Prompter& prompter, int round) {
    palavrine::selectVenues(tournament, std::vector<bool>(kDebates, true));
    RandomSource random;
    random.Seed(static_cast<uint32_t>(round));
    return palavrine::createDraw(tournament, {}, random, prompter) &&
           palavrine::saveDrawnRound(tournament, "This House would debate round " + std::to_string(round),
                                     prompter);
}

void randomResults(Tournament& tournament, int round) {
    RandomSource random;
    // Results seeds start at 101, apart from the draw seeds 1 to 10; the tenth round uses 110.
    random.Seed(static_cast<uint32_t>(100 + round));
    palavrine::RandomiseResults(tournament, random);
}

// A tournament folder with nine finished rounds and the tenth drawn, removed at the end.
struct FullTournament {
    std::filesystem::path folder;
    std::string settingsPath;
    // Restored by rewind so that every timed iteration starts from the same settings.
    std::string settings; // the settings file as it was before the tenth round's results
    bool ready = false;

    FullTournament() {
        // mkdtemp replaces the trailing XXXXXX in place. On failure, ready stays false and folder
        // stays empty, so the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "palavrine-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        folder = pattern;
        settingsPath = (folder / "Bench.trm").string();
        Tournament tournament;
        QuietPrompter prompter;
        palavrine::NewTournamentSteps steps;
        steps.editSettings = registerEveryone;
        if (!palavrine::newTournament(tournament, settingsPath, prompter, steps))
            return;
        // Each round is drawn, then enterResults runs the lambda that fills random results and
        // commits them. Any outcome other than Advanced leaves ready false.
        for (int round = 1; round <= kFinishedRounds; ++round) {
            if (!drawRound(tournament, prompter, round))
                return;
            auto window = [&] {
                randomResults(tournament, round);
                return palavrine::CommitRoundResults(tournament, prompter);
            };
            if (palavrine::enterResults(tournament, prompter, window) !=
                palavrine::EnterResultsOutcome::Advanced)
                return;
        }
        // The tenth round is drawn but gets no results, and the settings file text is captured for
        // rewind.
        ready = drawRound(tournament, prompter, kFinishedRounds + 1) &&
                palavrine::readWholeFile(settingsPath, settings);
    }
    ~FullTournament() {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    // Back to the tenth round drawn and without results: what the advance wrote goes away.
    void rewind() const {
        // With nine finished rounds, next is "11-main": rewind deletes teams11-main.xml,
        // adjudicators11-main.xml and venues11-main.dat under Data. remove returns false for a
        // file that is not there and throws for other errors.
        const std::string next = std::to_string(kFinishedRounds + 2) + "-main";
        for (const char* kind : {"teams", "adjudicators"})
            std::filesystem::remove(folder / "Data" / (kind + next + ".xml"));
        std::filesystem::remove(folder / "Data" / ("venues" + next + ".dat"));
        // A failed restore throws, because every later iteration would otherwise start from a
        // different round.
        if (!palavrine::writeFileAtomically(settingsPath, settings))
            throw std::runtime_error("could not restore " + settingsPath);
    }
};

void enterResultsFullTournament(benchmark::State& state) {
    // Built on the first call only and shared by every repetition in the process.
    static const FullTournament prepared;
    if (!prepared.ready) {
        state.SkipWithError("the tournament could not be prepared");
        return;
    }
    QuietPrompter prompter;
    for (auto _ : state) {
        // The rewind, the open and the random results stay outside the timing, so only the
        // enter-results command is measured.
        state.PauseTiming();
        prepared.rewind();
        Tournament tournament;
        if (!palavrine::openTournament(tournament, prepared.settingsPath, prompter))
            throw std::runtime_error("could not open " + prepared.settingsPath);
        randomResults(tournament, kFinishedRounds + 1);
        state.ResumeTiming();

        const auto outcome = palavrine::enterResults(
            tournament, prompter, [&] { return palavrine::CommitRoundResults(tournament, prompter); });
        // The loop stops at the first failure; a later iteration would start from a round left
        // half changed.
        if (outcome != palavrine::EnterResultsOutcome::Advanced) {
            state.SkipWithError("the results were not stored");
            break;
        }
    }
}
BENCHMARK(enterResultsFullTournament)->Unit(benchmark::kMillisecond);

} // namespace
