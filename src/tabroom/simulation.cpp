/*
 * Plays a whole simulated tournament from one seed. simulateTournament checks the size, seeds a
 * single RandomSource and wraps the caller's prompter in a SimulatedDirector that confirms every
 * question. setUp creates the tournament, imports the generated teams and adjudicators and writes
 * their conflicts. Each round then reopens the tournament from its files, draws, makes slides and
 * enters random results, every step timed by one StepClock. The same RandomSource passes through
 * every step in this fixed order, so the registration, draws and results all follow from the seed.
 * After the last round the team and speaker tabs are copied into the result.
 */
#include "tabroom/simulation.h"

#include "model/prompter.h"
#include "model/random_source.h"
#include "model/records.h"
#include "model/tournament.h"
#include "publish/round_slides.h"
#include "registration/import_comparison.h"
#include "store/adjudicators_file.h"
#include "store/paths.h"
#include "tabroom/advance_round.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/lifecycle.h"
#include "tabroom/new_tournament.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_lookup.h"
#include "tabroom/simulated_registration.h"

#include <array>
#include <memory>

namespace palavrine {

namespace {

// The bound simulationSizeProblem puts on --rounds and names in its message.
constexpr int kMaxSimulatedRounds = 15;

// Handed out in turn by round: round 1 takes the first motion, and round 9 takes the first again,
// since (9 - 1) % 8 = 0.
constexpr std::array<const char*, 8> kMotions{
    "This House would abolish private schools",
    "This House believes that cities should ban cars from their centres",
    "This House would make voting compulsory",
    "This House regrets the rise of social media influencers",
    "This House would give every citizen a universal basic income",
    "This House supports the use of nuclear power",
    "This House would elect judges",
    "This House believes that art should never be censored",
};

// The tab director at the keyboard: confirms every question, and sees every message except the
// slides' success, which each round would repeat. What fails is put to the caller's prompter.
class SimulatedDirector : public Prompter {
  public:
    explicit SimulatedDirector(Prompter& shown) : m_shown(shown) {}

    // Answers every OK/Cancel question with OK without showing it, so no confirmation can stop the
    // run.
    bool askOkCancel(const std::string&, const std::string&) override { return true; }
    // Retry/Cancel follows a failed write, so a person still decides whether the run goes on.
    bool askRetryCancel(const std::string& title, const std::string& text) override {
        return m_shown.askRetryCancel(title, text);
    }
    void tell(const std::string& title, const std::string& text) override {
        // Only this one message is held back. Any other text under the status title still reaches
        // the caller.
        if (!(title == kStatusTitle && text == kSlidesCreated))
            m_shown.tell(title, text);
    }

  private:
    // Held by reference, so the caller's prompter must outlive the director. In simulateTournament
    // it does.
    Prompter& m_shown;
};

// One clock serves the whole run, setup and every round. It numbers the steps it reports against
// the total fixed at construction.
class StepClock {
  public:
    // simulateTournament passes 1 + rounds * kPhasesPerRound as the total, for example 1 + 3 * 4 =
    // 13 for three rounds.
    StepClock(const std::function<void(const SimulationStep&)>& onStep, int total)
        : m_onStep(onStep), m_total(total) {}

    // Runs one step and reports how long it took; the step's outcome is returned unchanged.
    CommandOutcome run(int round, SimulationPhase phase, const std::function<CommandOutcome()>& step) {
        const auto start = std::chrono::steady_clock::now();
        CommandOutcome outcome = step();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Only a step that succeeded is reported, and ++m_done makes the first report carry 1. A
        // refused step produces no report.
        if (outcome && m_onStep)
            m_onStep(SimulationStep{round, phase,
                                    std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed), ++m_done,
                                    m_total});
        // A refusal gains where it happened. A draw refused in round 2 with "no venue" reads
        // "round 2, draw: no venue", and the setup, as round 0, gets only "setup".
        if (!outcome.done)
            outcome.reason = (round > 0 ? "round " + std::to_string(round) + ", " : std::string()) +
                             simulationPhaseName(phase) +
                             (outcome.reason.empty() ? std::string() : ": " + outcome.reason);
        return outcome;
    }

  private:
    // A reference to the caller's function, which outlives the clock inside simulateTournament.
    // When the function is empty, nothing is reported.
    const std::function<void(const SimulationStep&)>& m_onStep;
    int m_total;
    // Steps reported so far. It carries over from round to round because the clock is shared.
    int m_done = 0;
};

// Only the first problem of the republish report becomes the refusal reason; the rest are not
// passed on.
CommandOutcome pagesOutcome(const RepublishReport& pages) {
    const std::vector<std::string> problems = republishProblems(pages);
    return problems.empty() ? CommandOutcome::success() : CommandOutcome::refused(problems.front());
}

// Team conflicts cannot be imported; they are entered as the adjudicator editor enters them and the
// round's adjudicators file written again.
CommandOutcome enterConflicts(Tournament& tournament, const SimulatedRegistration& registration,
                              Prompter& prompter) {
    // For each conflict, the adjudicator with that import id gets the team in its first negative
    // (empty) conflict slot. When every slot is taken, that conflict is not entered.
    for (const auto& [id, team] : registration.conflicts) {
        for (auto& adjudicator : tournament.adjudicators) {
            if (adjudicator->id != id)
                continue;
            for (int32_t& conflict : adjudicator->teamconflict)
                if (conflict < 0) {
                    conflict = team;
                    break;
                }
        }
    }
    // The registration belongs to round 1 of the current branch, so that round's adjudicators file
    // is the one written again.
    const std::string path = adjudicatorsPath(1, tournament.branch.str());
    // A failed write goes to the prompter as Retry/Cancel. Setup is refused only when it still
    // fails.
    if (!writeDataFileWithRetry(prompter, path,
                                [&] { return writeAdjudicators(tournament, tournament.resolve(path)); }))
        return CommandOutcome::refused("could not write '" + path + "'");
    return CommandOutcome::success();
}

CommandOutcome setUp(const std::string& path, const SimulationSize& size, RandomSource& random,
                     Prompter& director) {
    // The registration takes the first numbers from `random`, so the draws and results of later
    // rounds use the numbers that follow.
    const SimulatedRegistration registration = simulatedRegistration(size, random);
    NewTournamentEntries entries;
    entries.name = "Simulated Open";
    entries.venues = registration.venues;
    Tournament tournament;
    if (!newTournamentWithEntries(tournament, path, entries, director, {}))
        return CommandOutcome::refused("no tournament could be made at '" + path + "'");
    ImportComparison comparison;
    // The first import to refuse ends the setup with its own outcome. The conflicts come last
    // because they name adjudicator import ids and team idents that both imports must first have
    // created.
    if (CommandOutcome teams = importRegistration(tournament, ImportKind::Teams, registration.teamText,
                                                  "the teams", director, director, comparison);
        !teams)
        return teams;
    if (CommandOutcome adjudicators =
            importRegistration(tournament, ImportKind::Adjudicators, registration.adjudicatorText,
                               "the adjudicators", director, director, comparison);
        !adjudicators)
        return adjudicators;
    return enterConflicts(tournament, registration, director);
}

// A debate for every four teams, in the first venues of the table.
CommandOutcome drawRound(Tournament& tournament, int round, RandomSource& random, Prompter& director) {
    RoundCreationForm form;
    form.prepare(tournament);
    std::vector<bool> venues;
    std::string reason;
    // One debate per four active teams, placed in the first venues of the table; 40 active teams
    // need 10 venues. When selection fails, its reason is the refusal.
    if (!selectFirstVenues(tournament, tournament.activeTeamCount / kPositions, venues, reason))
        return CommandOutcome::refused(reason);
    form.setVenuesSelected(tournament, venues);
    RepublishReport pages;
    // round is 1-based here, hence the - 1 before the wrap.
    const std::string motion = kMotions[static_cast<std::size_t>(round - 1) % kMotions.size()];
    // The round is saved by drawAndSaveRound. A publishing problem found afterwards still refuses
    // the step.
    if (CommandOutcome drawn = drawAndSaveRound(tournament, form, motion, random, director, pages); !drawn)
        return drawn;
    return pagesOutcome(pages);
}

// Runs the four phases of one round through the clock and stops at the first refusal. The lambdas
// share `tournament`, so each later phase works on what Open loaded and earlier phases changed.
CommandOutcome playRound(const std::string& path, int round, RandomSource& random, Prompter& director,
                         StepClock& clock, SimulationResult& result, bool last) {
    // Each round starts from the files, as a command does.
    auto tournament = std::make_unique<Tournament>();
    // Four entries, matching kPhasesPerRound, which sizes the clock's total.
    const std::pair<SimulationPhase, std::function<CommandOutcome()>> steps[] = {
        {SimulationPhase::Open,
         [&] {
             if (!openTournament(*tournament, path, director))
                 return CommandOutcome::refused("the tournament could not be opened");
             // The files must stand at this round, undrawn. For round 3, roundsDone must be 2 and
             // no draw may exist yet. Anything else stops the run.
             if (tournament->roundsDone != round - 1 || tournament->isDrawn())
                 return CommandOutcome::refused("the tournament is not where the last round left it");
             return CommandOutcome::success();
         }},
        {SimulationPhase::Draw, [&] { return drawRound(*tournament, round, random, director); }},
        {SimulationPhase::Slides,
         [&] {
             // Slides are refused without a reason, so the clock's "round N, slides" is the whole
             // message.
             return makeRoundSlides(*tournament, director, {}) ? CommandOutcome::success()
                                                               : CommandOutcome::refused();
         }},
        {SimulationPhase::Results,
         [&] {
             RepublishReport pages;
             if (CommandOutcome stored = enterRandomResults(*tournament, random, director, pages); !stored)
                 return stored;
             return pagesOutcome(pages);
         }},
    };
    for (const auto& [phase, step] : steps)
        if (CommandOutcome outcome = clock.run(round, phase, step); !outcome)
            return outcome;
    // Only the last round computes the tabs, from the tournament as its results left it.
    if (!last)
        return CommandOutcome::success();
    if (CommandOutcome teams = tabText(*tournament, TabKind::Teams, director, result.teamTab); !teams)
        return teams;
    return tabText(*tournament, TabKind::Speakers, director, result.speakerTab);
}

} // namespace

// The checks run in order and the first problem is returned. Thirty teams fail (30 % 4 = 2).
// Thirty-two teams give 8 debates, so at least 8 venues and 8 adjudicators are needed. An
// institutions value of 0 passes and takes the default.
std::string simulationSizeProblem(const SimulationSize& size) {
    if (size.teams < kPositions || size.teams > kMaxTeams || size.teams % kPositions != 0)
        return "--teams must be a multiple of 4 from 4 to " + std::to_string(kMaxTeams);
    const int debates = size.teams / kPositions;
    if (size.venues < debates || size.venues > kMaxVenues)
        return "--venues must be from " + std::to_string(debates) + " (one for every four teams) to " +
               std::to_string(kMaxVenues);
    if (size.adjudicators < debates || size.adjudicators > kMaxAdjudicators)
        return "--adjudicators must be from " + std::to_string(debates) + " (a chair for every debate) to " +
               std::to_string(kMaxAdjudicators);
    if (size.rounds < 1 || size.rounds > kMaxSimulatedRounds)
        return "--rounds must be from 1 to " + std::to_string(kMaxSimulatedRounds);
    if (size.institutions < 0 || size.institutions > size.teams)
        return "--institutions must be from 1 to the number of teams";
    return {};
}

// These names appear in refusal reasons built by StepClock::run.
const char* simulationPhaseName(SimulationPhase phase) {
    switch (phase) {
    case SimulationPhase::Setup:
        return "setup";
    case SimulationPhase::Open:
        return "open";
    case SimulationPhase::Draw:
        return "draw";
    case SimulationPhase::Slides:
        return "slides";
    case SimulationPhase::Results:
        return "results";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return "";
}

CommandOutcome simulateTournament(const std::string& folder, const SimulationSize& size, Prompter& prompter,
                                  const std::function<void(const SimulationStep&)>& onStep,
                                  SimulationResult& result) {
    if (std::string problem = simulationSizeProblem(size); !problem.empty())
        return CommandOutcome::refused(problem);
    // Cleared first, so a refused run leaves no tabs or path from an earlier call.
    result = SimulationResult{};
    // A folder of "runs" or "runs/" gives "runs/simulation.trm", and an empty folder gives
    // "simulation.trm".
    result.settingsPath = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "simulation.trm";
    SimulatedDirector director(prompter);
    RandomSource random;
    // Seeding here, before any step, makes the whole run repeatable for the same seed and size.
    random.Seed(size.seed);
    StepClock clock(onStep, 1 + size.rounds * kPhasesPerRound);

    if (CommandOutcome made = clock.run(0, SimulationPhase::Setup,
                                        [&] { return setUp(result.settingsPath, size, random, director); });
        !made)
        return made;
    // Each round reopens the tournament from the settings path. Only the round equal to
    // size.rounds computes the tabs.
    for (int round = 1; round <= size.rounds; ++round)
        if (CommandOutcome played =
                playRound(result.settingsPath, round, random, director, clock, result, round == size.rounds);
            !played)
            return played;
    return CommandOutcome::success();
}

} // namespace palavrine
