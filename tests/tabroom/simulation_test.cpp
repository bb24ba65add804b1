/*
 * Tests the tournament simulator: the size check that refuses counts of teams, venues,
 * adjudicators, rounds or institutions that cannot be played, and a full simulated run. The run
 * reports each step through a callback, a setup step and then four phases per round. It leaves
 * files that openTournament reads back, gives the same tabs when run again with the same size, and
 * refuses a folder that already holds a tournament.
 */
#include "tabroom/simulation.h"

#include "model/tournament.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/lifecycle.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

TEST(SimulationSize, RefusesWhatCannotBePlayed) {
    // The messages show the field order of SimulationSize: teams, adjudicators, venues, rounds,
    // institutions, then a sixth field held at 1. An empty problem means the size is accepted.
    const struct {
        SimulationSize size;
        std::string problem;
    } cases[] = {
        {{512, 512, 128, 15, 0, 1}, ""},
        {{4, 1, 1, 1, 4, 1}, ""},
        {{514, 512, 128, 15, 0, 1}, "--teams must be a multiple of 4 from 4 to 512"},
        {{18, 8, 8, 1, 0, 1}, "--teams must be a multiple of 4 from 4 to 512"},
        {{16, 8, 3, 1, 0, 1}, "--venues must be from 4 (one for every four teams) to 128"},
        {{16, 8, 129, 1, 0, 1}, "--venues must be from 4 (one for every four teams) to 128"},
        {{16, 3, 4, 1, 0, 1}, "--adjudicators must be from 4 (a chair for every debate) to 512"},
        {{16, 4, 4, 16, 0, 1}, "--rounds must be from 1 to 15"},
        {{16, 4, 4, 1, 17, 1}, "--institutions must be from 1 to the number of teams"},
    };
    // The team count is added to a failure's output so the failing case can be told apart.
    for (const auto& [size, problem] : cases)
        EXPECT_EQ(simulationSizeProblem(size), problem) << size.teams << " teams";
}

TEST(Simulation, PlaysEveryStepInOrderAndTheSameSeedPlaysTheSameTournament) {
    TempFolder folder;
    ScriptedPrompter prompter;
    // 40 teams, 20 adjudicators, 12 venues, 2 rounds, 6 institutions, and 7 in the last field.
    const SimulationSize size{40, 20, 12, 2, 6, 7};
    std::vector<std::pair<int, SimulationPhase>> steps;
    SimulationResult first;
    const CommandOutcome played = simulateTournament(
        folder.file("first"), size, prompter,
        [&](const SimulationStep& step) {
            steps.emplace_back(step.round, step.phase);
            // stepsDone includes the step being reported, so it equals the number recorded so far,
            // this one included.
            EXPECT_EQ(step.stepsDone, static_cast<int>(steps.size()));
            // Nine steps: one setup step plus four phases for each of the two rounds.
            EXPECT_EQ(step.stepsTotal, 9);
        },
        first);
    ASSERT_TRUE(played) << played.reason;
    // A run that goes well asks the prompter nothing.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    std::vector<std::pair<int, SimulationPhase>> expected{{0, SimulationPhase::Setup}};
    for (int round = 1; round <= 2; ++round)
        for (SimulationPhase phase : {SimulationPhase::Open, SimulationPhase::Draw, SimulationPhase::Slides,
                                      SimulationPhase::Results})
            expected.emplace_back(round, phase);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(first.settingsPath, folder.file("first/simulation.trm"));
    EXPECT_TRUE(folder.exists("first/Round 2 - main/Round 2.pptx"));

    // What the registration holds once read back from the files.
    Tournament tournament;
    ASSERT_TRUE(openTournament(tournament, first.settingsPath, prompter));
    EXPECT_EQ(tournament.roundsDone, 2);
    int conflicts = 0, secondHomes = 0, specialNeeds = 0;
    for (const auto& adjudicator : tournament.adjudicators) {
        // Counts adjudicators whose teamconflict[0] is set and those with a second home; the
        // generator must produce some of each.
        conflicts += adjudicator->teamconflict[0] >= 0;
        secondHomes += !adjudicator->home[1].empty();
    }
    for (const auto& team : tournament.teams)
        specialNeeds += team->special;
    EXPECT_GT(conflicts, 0);
    EXPECT_GT(secondHomes, 0);
    EXPECT_GT(specialNeeds, 0);
    // The generated venue at index 3 is expected to be flagged for special needs.
    EXPECT_TRUE(tournament.venues[3].specialNeeds);

    SimulationResult second;
    // The same size run into another folder must give the same team and speaker tabs.
    ASSERT_TRUE(simulateTournament(folder.file("second"), size, prompter, {}, second));
    EXPECT_EQ(second.teamTab, first.teamTab);
    EXPECT_EQ(second.speakerTab, first.speakerTab);

    // A folder that holds a tournament is not played over.
    const CommandOutcome again = simulateTournament(folder.file("first"), size, prompter, {}, second);
    EXPECT_FALSE(again);
    EXPECT_EQ(again.reason, "setup: no tournament could be made at '" + first.settingsPath + "'");
}

} // namespace
} // namespace palavrine
