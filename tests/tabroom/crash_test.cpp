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

// The renames that matter here put data files in place; the pages follow the change.
bool isDataRename(FileStep step, const std::string& path) {
    return step == FileStep::Rename && (path.find("/Data/") != std::string::npos || path.ends_with(".trm"));
}

// Runs the command with its data rename after the `renamesLeft`-th failing (`crash`: in a child process
// that dies there, as in a crash).
void runCutShort(const TempFolder& folder, const MultiFileCommand& command, int renamesLeft, bool crash) {
    const pid_t child = crash ? fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        setFileStepHook([&renamesLeft, crash](FileStep step, const std::string& path) {
            if (!isDataRename(step, path) || renamesLeft-- != 0)
                return 0;
            if (crash)
                _exit(0);
            return EIO;
        });
        openAndRun(folder, command);
        setFileStepHook({});
        if (crash)
            _exit(0);
        return;
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
}

TEST(CrashTest, ACommandCutShortAtAnyRenameLeavesTheStateBeforeOrAfter) {
    for (const MultiFileCommand& command : kCommands) {
        // The whole command once, counting its data renames.
        TempFolder whole;
        setUp(whole, command);
        const Files before = reopened(whole, command);
        int renames = 0;
        setFileStepHook([&renames](FileStep step, const std::string& path) {
            renames += isDataRename(step, path) ? 1 : 0;
            return 0;
        });
        EXPECT_TRUE(openAndRun(whole, command)) << command.name;
        setFileStepHook({});
        const Files after = reopened(whole, command);
        ASSERT_NE(before, after) << command.name;
        ASSERT_GT(renames, 2) << command.name;

        int finished = 0;
        for (const bool crash : {true, false})
            for (int k = 0; k < renames; ++k) {
                TempFolder folder;
                setUp(folder, command);
                runCutShort(folder, command, k, crash);
                const Files files = reopened(folder, command);
                ASSERT_TRUE(files == before || files == after)
                    << command.name << (crash ? ": killed" : ": failed") << " after " << k << " renames";
                finished += files == after;
            }
        // Cut short before its journal the change is undone; after it, finished.
        EXPECT_GT(finished, 0) << command.name;
        EXPECT_LT(finished, 2 * renames) << command.name;
    }
}

} // namespace
} // namespace palavrine
