/*
 * Checks the tournament lifecycle against real folders: newTournament lays out the settings file,
 * the Data folder and copied templates, openTournament reads them back or upgrades a folder
 * without Data, and closeTournament asks before resetting. Each test builds its own TempFolder and
 * ScriptedPrompter. Questions and alerts are read back from prompter.messages, and scripted
 * answers decide each OK or Cancel. Where no answer is scripted, the expectations treat the
 * question as refused. TemplateFolderOverride and RecordedSteps stand in for the environment and
 * for the windows that New would otherwise show.
 */
#include "tabroom/lifecycle.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

// The exact question openTournament asks when the chosen folder has no Data subfolder; both
// old-layout tests compare the first message against it.
constexpr const char* kOldLayoutQuestion =
    "'Data' subdirectory not found. Now trying to update directory structure to "
    "the new Palavrine format (as of V1.5).";

// Points the template folder at `folder` for the life of the object.
class TemplateFolderOverride {
  public:
    // Sets PALAVRINE_RESOURCES with overwrite enabled; templateFolder then returns this value
    // instead of the folder beside the program, as the first test shows.
    explicit TemplateFolderOverride(const std::string& folder) {
        setenv("PALAVRINE_RESOURCES", folder.c_str(), 1);
    }
    // Removing the variable on destruction sends later tests in the same run back to the default
    // folder.
    ~TemplateFolderOverride() { unsetenv("PALAVRINE_RESOURCES"); }
};

// Steps of New that record what the windows would show and name no venues.
struct RecordedSteps {
    // Filled by the first step with the copy results New passes in, in the order the window would
    // list them.
    std::vector<TemplateCopy> shown;
    // Set by the second step, so a test can tell whether New got as far as editing settings.
    bool settingsEdited = false;
    // Both lambdas capture this, so the RecordedSteps must still exist whenever New invokes them.
    // The settings step names venue 0 "Main Hall", which is why the settings file written later
    // carries a venue line.
    NewTournamentSteps steps() {
        return NewTournamentSteps{[this](const std::vector<TemplateCopy>& copies) { shown = copies; },
                                  [this](Tournament& tournament) {
                                      settingsEdited = true;
                                      tournament.setVenue(0, "Main Hall", false);
                                  }};
    }
};

// canonical normalises both paths, so a trailing separator or relative parts do not make the same
// folder compare unequal; with the override, the variable's value comes back with a trailing slash
// appended.
TEST(TemplateFolder, LiesBesideTheProgramUnlessOverridden) {
    EXPECT_EQ(std::filesystem::canonical(templateFolder()),
              std::filesystem::canonical(PALAVRINE_BIN_DIR "/resources"));
    TemplateFolderOverride override("/opt/templates");
    EXPECT_EQ(templateFolder(), "/opt/templates/");
}

TEST(NewTournament, CreatesTheFolderLayoutAndTheFirstRound) {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    RecordedSteps recorded;

    // The settings file path fixes the tournament name ("Spring Open" from "Spring Open.trm"), its
    // folder and its file name.
    ASSERT_TRUE(newTournament(tournament, folder.file("Spring Open.trm"), prompter, recorded.steps()));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(tournament.name, "Spring Open");
    EXPECT_EQ(tournament.folder, folder.path());
    EXPECT_EQ(tournament.fileName, folder.file("Spring Open.trm"));
    EXPECT_TRUE(recorded.settingsEdited);

    // Three templates are reported to the window, while palavrine.css is copied as well but is not
    // among the shown entries.
    ASSERT_EQ(recorded.shown.size(), 3u);
    EXPECT_EQ(recorded.shown[0].label, "generic ballot.rtf..: ");
    EXPECT_EQ(recorded.shown[1].label, "round overview.rtf..:");
    EXPECT_EQ(recorded.shown[2].label, "round presentation template.pptx..:");
    for (const TemplateCopy& copy : recorded.shown)
        EXPECT_TRUE(copy.copied) << copy.label;
    for (const char* name :
         {"generic ballot.rtf", "round overview.rtf", "round presentation template.pptx", "palavrine.css"})
        EXPECT_TRUE(folder.exists(name)) << name;

    // The settings file uses CRLF line endings, optimizePullups appears as a bare flag with no
    // value, and the venue line comes from the settings step.
    EXPECT_EQ(folder.read("Spring Open.trm"),
              "name = Spring Open\r\nroundsdone = 0\r\nbranch = main\r\nbreakpar = 0 0\r\noptimizePullups\r\n"
              "venue = Main Hall\r\n");
    // The team, adjudicator and venue files are created under Data with the branch name main in
    // their names.
    EXPECT_TRUE(folder.exists("Data/teams1-main.xml"));
    EXPECT_TRUE(folder.exists("Data/adjudicators1-main.xml"));
    EXPECT_TRUE(folder.exists("Data/venues1-main.dat"));
}

TEST(NewTournament, ShippedDocumentTemplatesHaveABodyToRepeat) {
    // The ballot and overview generators repeat what lies between the first "\par" and the last "}".
    for (const char* name : {"generic ballot.rtf", "round overview.rtf"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        Tournament tournament;
        ScriptedPrompter prompter;
        // Passing {} gives empty steps, so nothing is shown and no venue is named, and New still
        // succeeds.
        ASSERT_TRUE(newTournament(tournament, folder.file("cup.trm"), prompter, {}));
        const std::string text = folder.read(name);
        // rfind with start position 0 can only match at the very beginning, so this asserts the
        // file opens with the RTF header.
        ASSERT_EQ(text.rfind("{\\rtf1", 0), 0u);
        const std::size_t body = text.find("\\par");
        ASSERT_NE(body, std::string::npos);
        // The last closing brace must come after the first \par, so the span the generators repeat
        // exists.
        EXPECT_GT(text.rfind('}'), body);
        // A backslash skips the following character, so escaped braces such as \{ are not counted.
        // Depth must never drop below zero and must end at zero, meaning every group closes;
        // "{\rtf1 a\par}" goes to 1 and back to 0.
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
                continue;
            }
            depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
            ASSERT_GE(depth, 0);
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST(NewTournament, MissingOrExistingTemplateIsReportedFailedAndNewGoesOn) {
    // The template folder holds the ballot, overview and stylesheet but no .pptx, and the
    // tournament folder already has an overview of its own.
    TempFolder templates;
    templates.write("generic ballot.rtf", "{\\rtf1 ballot\\par}");
    templates.write("round overview.rtf", "{\\rtf1 overview\\par}");
    templates.write("palavrine.css", "body {}");
    TemplateFolderOverride override(templates.path());

    TempFolder folder;
    // An existing file in the target is not overwritten: its copy is reported as failed and its
    // contents stay as they were.
    folder.write("round overview.rtf", "edited by the tournament");
    Tournament tournament;
    ScriptedPrompter prompter;
    RecordedSteps recorded;
    ASSERT_TRUE(newTournament(tournament, folder.file("cup.trm"), prompter, recorded.steps()));

    // Entry 0 is copied, entry 1 fails because the target exists, and entry 2 fails because its
    // template is absent. The stylesheet is still copied, settings are still edited and Data is
    // still created, so a failed copy does not stop New.
    ASSERT_EQ(recorded.shown.size(), 3u);
    EXPECT_TRUE(recorded.shown[0].copied);
    EXPECT_FALSE(recorded.shown[1].copied);
    EXPECT_FALSE(recorded.shown[2].copied);
    EXPECT_EQ(folder.read("round overview.rtf"), "edited by the tournament");
    EXPECT_FALSE(folder.exists("round presentation template.pptx"));
    EXPECT_TRUE(folder.exists("palavrine.css"));
    EXPECT_TRUE(recorded.settingsEdited);
    EXPECT_TRUE(folder.exists("Data/teams1-main.xml"));
}

TEST(NewTournament, FolderWithDataStopsAndCreatesNothing) {
    TempFolder folder;
    // A Data folder that is already there makes New stop at its first step.
    std::filesystem::create_directory(folder.file("Data"));
    Tournament tournament;
    ScriptedPrompter prompter;
    RecordedSteps recorded;

    // The alert is the only message: the tournament stays unnamed, the settings step never runs,
    // and no settings file, template or Data content is written.
    EXPECT_FALSE(newTournament(tournament, folder.file("cup.trm"), prompter, recorded.steps()));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text,
              "Could not create 'Data' subdirectory. Do you have write access to that "
              "drive/folder, or does it contain an existing tournament?");
    EXPECT_EQ(tournament.name, "");
    EXPECT_FALSE(recorded.settingsEdited);
    EXPECT_FALSE(folder.exists("cup.trm"));
    EXPECT_FALSE(folder.exists("generic ballot.rtf"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("Data")));
}

TEST(CloseTournament, AsksFirstAndResetsOnOk) {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    ASSERT_TRUE(newTournament(tournament, folder.file("cup.trm"), prompter, {}));

    // Answering false is Cancel: close returns false and the tournament keeps its name.
    prompter.answers = {false};
    EXPECT_FALSE(closeTournament(tournament, prompter));
    EXPECT_EQ(tournament.name, "cup");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, ScriptedPrompter::Message::OkCancel);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text, "Close current tournament?");

    // Answering true is OK: the name and the file name are both cleared.
    prompter.answers = {true};
    EXPECT_TRUE(closeTournament(tournament, prompter));
    EXPECT_EQ(tournament.name, "");
    EXPECT_EQ(tournament.fileName, "");

    // With nothing open there is nothing to ask.
    EXPECT_TRUE(closeTournament(tournament, prompter));
    // The count stays at two, so the third call asked nothing.
    EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST(OpenTournament, ReadsBackWhatNewCreated) {
    TempFolder folder;
    Tournament created;
    ScriptedPrompter prompter;
    // RecordedSteps() is a temporary that lives until the end of this full expression, which
    // covers the whole newTournament call.
    ASSERT_TRUE(newTournament(created, folder.file("cup.trm"), prompter, RecordedSteps().steps()));

    Tournament tournament;
    // A separate Tournament object reads the files back, so nothing is carried over in memory from
    // created.
    ASSERT_TRUE(openTournament(tournament, folder.file("cup.trm"), prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(tournament.name, "cup");
    EXPECT_EQ(tournament.folder, folder.path());
    EXPECT_EQ(tournament.roundsDone, 0);
    // The one venue is the one the settings step named when the tournament was created.
    EXPECT_EQ(tournament.venueCount, 1);
    EXPECT_EQ(tournament.teamCount(), 0);
}

TEST(OpenTournament, LoadsTheCurrentRoundWithItsDraw) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    ScriptedPrompter prompter;

    ASSERT_TRUE(openTournament(tournament, folder.file("three-rounds.trm"), prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(tournament.name, "Three Rounds Open");
    EXPECT_EQ(tournament.folder, folder.path());
    EXPECT_EQ(tournament.roundsDone, 3);
    EXPECT_EQ(tournament.branch.view(), "main");
    EXPECT_EQ(tournament.breakRounds, 5);
    EXPECT_EQ(tournament.breakSize, 4);
    EXPECT_EQ(tournament.teamCount(), 9);
    ASSERT_TRUE(tournament.isDrawn());
    EXPECT_EQ(tournament.debateCount(), 2);
    // Every debate read from the draw must point at a venue and at each of its teams.
    for (const Debate& debate : tournament.debates) {
        EXPECT_NE(debate.venue, nullptr);
        for (const Team* team : debate.teams)
            EXPECT_NE(team, nullptr);
    }
    // -1 marks a value as not computed, so opening must compute both the breakpoint estimate and
    // the relevant debate count.
    EXPECT_NE(tournament.breakpointEstimate, -1);
    EXPECT_NE(tournament.relevantDebates, -1);
}

TEST(OpenTournament, UnreadableSettingsLeaveNoTournamentOpen) {
    TempFolder folder;
    // Data exists, so the old-layout question is not asked; the settings text has no name line,
    // and the open is expected to fail with the read alert.
    std::filesystem::create_directory(folder.file("Data"));
    folder.write("cup.trm", "roundsdone = 1\r\nbranch = main\r\n");
    Tournament tournament;
    ScriptedPrompter prompter;

    EXPECT_FALSE(openTournament(tournament, folder.file("cup.trm"), prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text,
              "Could not read tournament file. Please choose 'New' in order to start a new tournament.");
    // A failed open leaves the tournament unnamed, which is the closed state.
    EXPECT_EQ(tournament.name, "");
}

TEST(OpenTournament, CancelKeepsTheOpenTournament) {
    TempFolder folder;
    // A named tournament in memory counts as open, so the close question comes first, and with no
    // answer scripted it is refused.
    folder.write("other.trm", "name = Other\r\nroundsdone = 0\r\nbranch = main\r\n");
    Tournament tournament;
    tournament.name = "Current";
    tournament.roundsDone = 2;
    ScriptedPrompter prompter;

    EXPECT_FALSE(openTournament(tournament, folder.file("other.trm"), prompter));
    // The close question is the only message, so the open stops before it reads the other file.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Close current tournament?"});
    EXPECT_EQ(tournament.name, "Current");
    EXPECT_EQ(tournament.roundsDone, 2);
}

TEST(OpenTournament, OldLayoutIsCopiedIntoDataAndTheOriginalsStay) {
    // Builds an old-layout tournament, with the team, adjudicator, venue and debates files
    // directly in the folder and no Data subfolder.
    TempFolder folder;
    Tournament old;
    old.folder = folder.path();
    old.branch.assignBytes("main");
    old.parent.assignBytes("main");
    old.teamSize = 2;
    old.addTeam("Team A", "A1", "A2");
    old.setVenue(0, "Room", false);
    ASSERT_TRUE(writeTeams(old, folder.file("teams1-main.xml"), old.teamCount(), false));
    ASSERT_TRUE(writeAdjudicators(old, folder.file("adjudicators1-main.xml")));
    ASSERT_TRUE(writeVenues(old, folder.file("venues1-main.dat"), true));
    folder.write("debates0-main.dat", "old debates");
    folder.write("cup.trm", "name = Old Cup\r\nroundsdone = 0\r\nbranch = main\r\nvenue = Room\r\n");
    // Kept to show that the upgrade copies the teams file byte for byte and leaves the original in
    // place.
    const std::string teams = folder.read("teams1-main.xml");

    Tournament tournament;
    ScriptedPrompter prompter;
    // The single true accepts the upgrade question; ASSERT_GE below allows further messages after
    // it.
    prompter.answers = {true};
    EXPECT_TRUE(openTournament(tournament, folder.file("cup.trm"), prompter));

    ASSERT_GE(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
    EXPECT_EQ(prompter.messages[0].text, kOldLayoutQuestion);
    EXPECT_EQ(folder.read("Data/teams1-main.xml"), teams);
    EXPECT_EQ(folder.read("teams1-main.xml"), teams);
    EXPECT_TRUE(folder.exists("Data/adjudicators1-main.xml"));
    EXPECT_EQ(folder.read("Data/debates0-main.dat"), "old debates");
    // Venues lived in the settings file in the old layout; their files are not carried over.
    EXPECT_FALSE(folder.exists("Data/venues1-main.dat"));
    EXPECT_EQ(tournament.name, "Old Cup");
    // The upgraded tournament opens with the name from the old settings and its one team.
    EXPECT_EQ(tournament.teamCount(), 1);
}

TEST(OpenTournament, OldLayoutUpgradeCanBeDeclined) {
    TempFolder folder;
    folder.write("teams1-main.xml", "");
    folder.write("cup.trm", "name = Old Cup\r\nroundsdone = 0\r\nbranch = main\r\n");
    Tournament tournament;
    ScriptedPrompter prompter;

    (void)openTournament(tournament, folder.file("cup.trm"), prompter);
    EXPECT_EQ(prompter.messages[0].text, kOldLayoutQuestion);
    EXPECT_FALSE(folder.exists("Data"));
}

} // namespace
} // namespace palavrine
