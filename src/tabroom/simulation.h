#pragma once

// A whole tournament played by a simulated tab room: a new folder, a generated registration, then every
// round drawn, published and given random results through the same sequences the commands run. Used to
// prove the program at full size and to see where the time goes.

#include "tabroom/command_outcome.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace palavrine {

class Prompter;

struct SimulationSize {
    int teams = 0;
    int adjudicators = 0;
    int venues = 0;
    int rounds = 0;
    int institutions = 0; // 0: one for every four teams, at least two
    uint32_t seed = 0;
};

// Why the size cannot be played, in the command line's words, empty when it can: teams a multiple of
// four from 4 to 512, enough venues and adjudicators for a debate of every four teams, at most 128
// venues and 512 adjudicators, 1 to 15 rounds, at most one institution per team.
std::string simulationSizeProblem(const SimulationSize& size);

// The steps of a simulation in the order they run. Setup is the new tournament with its registration;
// each round then opens the tournament from its files as a command does, draws and allocates (saving,
// republishing the branch and writing the ballots and overview), makes the slides, and enters random
// results (storing, advancing and republishing).
enum class SimulationPhase { Setup, Open, Draw, Slides, Results };
inline constexpr int kPhasesPerRound = 4;
const char* simulationPhaseName(SimulationPhase phase);

struct SimulationStep {
    int round = 0; // 0 for the setup
    SimulationPhase phase = SimulationPhase::Setup;
    std::chrono::nanoseconds elapsed{};
    int stepsDone = 0; // including this one
    int stepsTotal = 0;
};

struct SimulationResult {
    std::string settingsPath;
    // The tabs after the last round as the run computed them (tabText).
    std::string teamTab;
    std::string speakerTab;
};

// Plays a tournament of `size` in `folder` (created; it must not hold a tournament), reporting each
// step as it ends. Questions are answered OK, as the tab director playing the run would; a write that
// fails is put to `prompter` (Retry/Cancel), and so is every other message except the slides' success.
// Refused with the round and what stopped it.
CommandOutcome simulateTournament(const std::string& folder, const SimulationSize& size, Prompter& prompter,
                                  const std::function<void(const SimulationStep&)>& onStep,
                                  SimulationResult& result);

} // namespace palavrine
