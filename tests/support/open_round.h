#pragma once

// Header only: it writes through the store, which the support library itself does not link.
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace palavrine::test {

// A tournament open on round 1 of `branch`, with empty files as New leaves them.
struct OpenRound {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    explicit OpenRound(std::string_view branch = "main") {
        folder.write("Data/.keep", "");
        tournament.folder = folder.path();
        tournament.name = "Test Open";
        tournament.teamSize = 2;
        tournament.branch.assignBytes(branch);
        tournament.parent.assignBytes("main");
        const std::string suffix = "1-" + std::string(branch);
        EXPECT_TRUE(writeTeams(tournament, "Data/teams" + suffix + ".xml", 0, false));
        EXPECT_TRUE(writeAdjudicators(tournament, "Data/adjudicators" + suffix + ".xml"));
        EXPECT_TRUE(writeVenues(tournament, "Data/venues" + suffix + ".dat", true));
    }
};

} // namespace palavrine::test
