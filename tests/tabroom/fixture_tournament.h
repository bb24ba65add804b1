#pragma once

#include "model/tournament.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/lifecycle.h"

#include <gtest/gtest.h>

namespace palavrine::test {

// A copy of the "three-rounds" tournament (three completed rounds, round 4 of "main" drawn), open.
struct OpenFixture {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    OpenFixture() {
        folder.copyFixture("three-rounds");
        EXPECT_TRUE(openTournament(tournament, folder.file("three-rounds.trm"), prompter));
        EXPECT_TRUE(prompter.messages.empty());
    }
};

} // namespace palavrine::test
