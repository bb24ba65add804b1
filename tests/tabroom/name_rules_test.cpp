/*
 * Checks the limits that tournamentNameProblem, venueNameProblem and venueCountProblem enforce.
 * Each returns an empty string for an acceptable value and a message otherwise. The second test
 * checks that SettingsForm::apply refuses a name the settings file cannot read back.
 */
#include "tabroom/name_rules.h"
#include "tabroom/settings_form.h"

#include "model/tournament.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(NameRules, RefuseWhatTheSettingsFileCannotHold) {
    struct Case {
        std::string name;
        std::string tournamentProblem;
        std::string venueProblem;
    };
    // Blank or all-space names get the blank messages, and a line break is refused. Venue names
    // allow 31 characters and tournament names 503, so 32 and 504 are the first lengths refused.
    const Case cases[] = {
        {"Hall", "", ""},
        {"", kBlankTournamentName, kBlankVenueName},
        {"   ", kBlankTournamentName, kBlankVenueName},
        {"Hall\r\nB", "the tournament name must be one line", "venue name 'Hall\r\nB' must be one line"},
        {std::string(31, 'v'), "", ""},
        {std::string(32, 'v'), "", "venue name '" + std::string(32, 'v') + "' is longer than 31 characters"},
        {std::string(503, 'n'), "",
         "venue name '" + std::string(503, 'n') + "' is longer than 31 characters"},
        {std::string(504, 'n'), "the tournament name is longer than 503 characters",
         "venue name '" + std::string(504, 'n') + "' is longer than 31 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tournamentNameProblem(c.name), c.tournamentProblem);
        EXPECT_EQ(venueNameProblem(c.name), c.venueProblem);
    }
    // With the second argument true, an empty name gets its own separate message.
    EXPECT_EQ(tournamentNameProblem("", true), kEmptyTournamentName);
    EXPECT_EQ(venueCountProblem(128), "");
    EXPECT_EQ(venueCountProblem(130), "a tournament has at most 128 venues, 130 were given");
}

TEST(NameRules, TheSettingsDialogRefusesANameTheFileCannotReadBack) {
    Tournament tournament;
    tournament.name = "Spring Open";
    SettingsForm form(tournament);
    form.name = std::string(504, 'n');
    test::ScriptedPrompter prompter;
    // apply returns false, shows the rule's message and leaves the tournament name unchanged.
    EXPECT_FALSE(form.apply(tournament, prompter));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"the tournament name is longer than 503 characters"});
    EXPECT_EQ(tournament.name, "Spring Open");
}

} // namespace
} // namespace palavrine
