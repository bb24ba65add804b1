// Every command that changes several files, cut short after each of its renames (by a crash, or by a
// rename that fails), leaves a tournament that opens on the files as they were before it or as the
// whole command leaves them, file for file.
#include "model/random_source.h"
#include "model/tournament.h"
#include "registration/import_comparison.h"
#include "store/file_steps.h"
#include "tabroom/advance_round.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/round_lookup.h"
#include "tabroom/rounds.h"

#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;
using Files = std::map<std::string, std::string>;

constexpr const char* kTeams = "Kestrel\tAnn\tBo\tNorth\n"
                               "Merlin\tCy\tDi\tSouth\n"
                               "Osprey\tEd\tFay\tEast\n"
                               "Hobby\tGus\tHal\tWest\n";

struct MultiFileCommand {
    const char* name;
    bool newTournament; // an empty tournament instead of the three-rounds fixture
    std::function<bool(Tournament&, ScriptedPrompter&)> run;
};

bool drawWithAllocation(Tournament& tournament, ScriptedPrompter& prompter) {
    RoundCreationForm form;
    form.prepare(tournament);
    std::vector<bool> venues;
    std::string reason;
    selectFirstVenues(tournament, defaultVenueCount(tournament), venues, reason);
    form.setVenuesSelected(tournament, venues);
    RandomSource random;
    random.Seed(7);
    RepublishReport pages;
    return bool(drawAndSaveRound(tournament, form, "This House would", random, prompter, pages));
}

bool resultsWithAdvance(Tournament& tournament, ScriptedPrompter& prompter) {
    RandomSource random;
    random.Seed(7);
    RepublishReport pages;
    return bool(enterRandomResults(tournament, random, prompter, pages));
}

bool branch(Tournament& tournament, ScriptedPrompter& prompter) {
    return startBranch(tournament, "b2", prompter);
}

bool import(Tournament& tournament, ScriptedPrompter& prompter) {
    ScriptedPrompter review;
    review.answers = {true, true};
    ImportComparison comparison;
    return bool(
        importRegistration(tournament, ImportKind::Teams, kTeams, "teams.txt", prompter, review, comparison));
}

const MultiFileCommand kCommands[] = {
    {"draw with allocation", false, drawWithAllocation},
    {"results with advance", false, resultsWithAdvance},
    {"branch", false, branch},
    {"import", true, import},
};

std::string settingsFile(const TempFolder& folder, const MultiFileCommand& command) {
    return folder.file(command.newTournament ? "cup.trm" : "three-rounds.trm");
}

void setUp(const TempFolder& folder, const MultiFileCommand& command) {
    if (!command.newTournament) {
        folder.copyFixture("three-rounds");
        return;
    }
    Tournament created;
    ScriptedPrompter prompter;
    ASSERT_TRUE(newTournament(created, folder.file("cup.trm"), prompter, {}));
}

// Opens the tournament as the program does (finishing or undoing what was cut short) and runs the
// command; true when it says it completed.
bool openAndRun(const TempFolder& folder, const MultiFileCommand& command) {
    Tournament tournament;
    ScriptedPrompter prompter;
    return openTournament(tournament, settingsFile(folder, command), prompter) &&
           command.run(tournament, prompter);
}

// The settings and data files once the tournament has been opened again; not the import's text,
// which the import leaves in "Data" before it changes anything.
Files reopened(const TempFolder& folder, const MultiFileCommand& command) {
    Tournament tournament;
    ScriptedPrompter prompter;
    EXPECT_TRUE(openTournament(tournament, settingsFile(folder, command), prompter));
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front().text;
    Files files = folder.contents(true);
    files.erase("Data/teams.$$$");
    return files;
}

// Runs the command in a child process that dies (as by a crash) when it is about to make its rename
// after the `renamesLeft`-th.
void runUntilCrash(const TempFolder& folder, const MultiFileCommand& command, int renamesLeft) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setFileStepHook([&renamesLeft](FileStep step, const std::string&) {
            if (step == FileStep::Rename && renamesLeft-- == 0)
                _exit(0);
            return 0;
        });
        openAndRun(folder, command);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

struct Outcomes {
    Files before;
    Files after;
    int renames = 0;
};

Outcomes outcomesOf(const MultiFileCommand& command) {
    Outcomes outcomes;
    TempFolder folder;
    setUp(folder, command);
    outcomes.before = reopened(folder, command);
    setFileStepHook([&outcomes](FileStep step, const std::string&) {
        outcomes.renames += step == FileStep::Rename ? 1 : 0;
        return 0;
    });
    EXPECT_TRUE(openAndRun(folder, command)) << command.name;
    setFileStepHook({});
    outcomes.after = reopened(folder, command);
    EXPECT_NE(outcomes.before, outcomes.after) << command.name;
    return outcomes;
}

TEST(CrashTest, ACommandCutShortAtAnyRenameLeavesTheStateBeforeOrAfter) {
    for (const MultiFileCommand& command : kCommands) {
        const Outcomes outcomes = outcomesOf(command);
        ASSERT_GT(outcomes.renames, 2) << command.name;
        int finished = 0;
        for (int k = 0; k <= outcomes.renames; ++k) {
            TempFolder folder;
            setUp(folder, command);
            runUntilCrash(folder, command, k);
            const Files files = reopened(folder, command);
            ASSERT_TRUE(files == outcomes.before || files == outcomes.after)
                << command.name << ": killed after " << k << " renames";
            finished += files == outcomes.after ? 1 : 0;
        }
        // Killed before its journal the change is undone; after it, finished.
        EXPECT_GT(finished, 0) << command.name;
        EXPECT_LT(finished, outcomes.renames + 1) << command.name;
    }
}

TEST(CrashTest, ARenameThatFailsLeavesTheStateBeforeOrAfter) {
    for (const MultiFileCommand& command : kCommands) {
        const Outcomes outcomes = outcomesOf(command);
        for (int k = 0; k < outcomes.renames; ++k) {
            TempFolder folder;
            setUp(folder, command);
            int renamesLeft = k;
            setFileStepHook([&renamesLeft](FileStep step, const std::string&) {
                return step == FileStep::Rename && renamesLeft-- == 0 ? EIO : 0;
            });
            openAndRun(folder, command);
            setFileStepHook({});
            const Files files = reopened(folder, command);
            ASSERT_TRUE(files == outcomes.before || files == outcomes.after)
                << command.name << ": rename " << k << " failed";
        }
    }
}

} // namespace
} // namespace palavrine
