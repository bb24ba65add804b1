// What lost a tab room's data before: damaged rounds written back, names leading out of the folder,
// full disks reported as success. Each case refuses or completes cleanly, and a look at every file of
// the folder (and of a folder beside it) shows that nothing changed where nothing should.
#include "cli_run.h"

#include "store/file_steps.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace palavrine::cli {
namespace {

namespace fs = std::filesystem;
using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// Each case gets two fresh folders: the copied fixture, and a second folder whose contents are
// compared before and after, so any write that escapes the tournament shows up.
struct Folders {
    TempFolder tournament;
    TempFolder outside; // what a link or a branch name might lead to
    Folders() { tournament.copyFixture("three-rounds"); }
    std::string path(const std::string& relative) const { return tournament.file(relative); }
};

// Replaces only the first occurrence of `from`; `from` must be present, since find returning npos
// would make std::string::replace throw std::out_of_range.
void replaceText(const Folders& folders, const std::string& file, const std::string& from,
                 const std::string& to) {
    std::string text = folders.tournament.read(file);
    text.replace(text.find(from), from.size(), to);
    folders.tournament.write(file, text);
}

// Fails every write of a file whose name holds `part` as a full disk would.
void fillDiskFor(const std::string& part) {
    // The hook returns ENOSPC for Write steps on matching paths and 0 for every other step and
    // path; it stays installed until the test clears it after the run.
    setFileStepHook([part](FileStep step, const std::string& path) {
        return step == FileStep::Write && path.find(part) != std::string::npos ? ENOSPC : 0;
    });
}

struct Case {
    const char* what;
    std::function<void(Folders&)> prepare;
    std::vector<std::string> args; // "T" stands for the settings file, "N" for a new one
    int status;
    const char* message;
    // Whether the tournament folder must be identical afterwards; false for the two cases expected
    // to write, the successful results run and the publish that still writes pages outside the
    // linked round folder.
    bool unchanged;
};

// Both argument lists use "T" for the settings path, and a fixed seed so the runs are repeatable.
const std::vector<std::string> kRandomResults{"results", "T", "--random", "--seed", "3"};
const std::vector<std::string> kDraw{"draw", "T", "--motion", "THW", "--seed", "3"};
// Shared by every case that damages or removes round 4's teams file, whichever command reads it.
constexpr const char* kTeamsUnread = "Data/teams4-main.xml could not be read; nothing was changed.";

// Each prepare step damages the freshly copied fixture; the expected message and the status tell
// whether the command stopped before writing.
const Case kCases[] = {
    {"results, teams file damaged", [](Folders& f) { f.tournament.write("Data/teams4-main.xml", "garbage"); },
     kRandomResults, 1, kTeamsUnread, true},
    {"results, teams file missing", [](Folders& f) { fs::remove(f.path("Data/teams4-main.xml")); },
     kRandomResults, 1, kTeamsUnread, true},
    {"results, teams file is a folder",
     [](Folders& f) {
         fs::remove(f.path("Data/teams4-main.xml"));
         fs::create_directory(f.path("Data/teams4-main.xml"));
     },
     kRandomResults, 1, kTeamsUnread, true},
    {"results, adjudicators file damaged",
     [](Folders& f) { f.tournament.write("Data/adjudicators4-main.xml", "garbage"); }, kRandomResults, 1,
     "Data/adjudicators4-main.xml could not be read; nothing was changed.", true},
    {"results, an earlier round damaged",
     [](Folders& f) { f.tournament.write("Data/teams2-main.xml", "garbage"); }, kRandomResults, 1,
     "Data/teams2-main.xml could not be read; nothing was changed.", true},
    {"draw, adjudicators file damaged",
     [](Folders& f) { f.tournament.write("Data/adjudicators4-main.xml", "<round>"); }, kDraw, 1,
     "Data/adjudicators4-main.xml could not be read; nothing was changed.", true},
    {"draw, venues file damaged", [](Folders& f) { f.tournament.write("Data/venues4-main.dat", "garbage"); },
     kDraw, 1, "Data/venues4-main.dat could not be read; nothing was changed.", true},
    {"publish, teams file damaged",
     [](Folders& f) { f.tournament.write("Data/teams4-main.xml", "garbage"); },
     {"publish", "T"},
     1,
     kTeamsUnread,
     true},
    {"a branch leading out of the folder",
     [](Folders& f) {
         // A branch name with "../" steps would lead file names outside the tournament folder; the
         // whole tournament file is then refused.
         replaceText(f, "three-rounds.trm", "branch = main", "branch = z/../../../outside/evil");
     },
     kRandomResults, 1, "Could not read tournament file.", true},
    {"'Data' a link to a folder elsewhere",
     [](Folders& f) {
         // The real Data folder moves into the outside folder and a symbolic link takes its place,
         // so the data is still reachable but only through the link.
         fs::rename(f.path("Data"), f.outside.file("Data"));
         fs::create_directory_symlink(f.outside.file("Data"), f.path("Data"));
     },
     kRandomResults, 1, "'Data' is a symbolic link, not a folder of the tournament; nothing was changed.",
     true},
    {"a round folder a link to a folder elsewhere",
     [](Folders& f) { fs::create_directory_symlink(f.outside.path(), f.path("Round 2 - main")); },
     {"publish", "T"},
     1,
     "the round pages could not be rebuilt: 'Round 2 - main' is a symbolic link, not a folder of the "
     "tournament",
     false},
    {"results on a full disk", [](Folders&) { fillDiskFor("teams5-main.xml"); }, kRandomResults, 1,
     "Could not write 'Data/teams5-main.xml' - maybe it is opened in another application?\nNo space left on "
     "device\n  -> Cancel\npalavrine-cli results: nothing was stored",
     true},
    {"new on a nearly full disk",
     [](Folders& f) {
         // The tournament is removed so that "new" can create cup.trm; the before snapshot is
         // taken after this prepare step, so "unchanged" means the failed run leaves nothing
         // behind.
         fs::remove_all(f.path("Data"));
         fs::remove(f.path("three-rounds.trm"));
         fillDiskFor("venues1-main.dat");
     },
     {"new", "N", "--venue", "Hall"},
     1,
     "Could not write 'Data/venues1-main.dat' - maybe it is opened in another application?\nNo space left on "
     "device",
     true},
    {"results stored whole", [](Folders&) {}, kRandomResults, 0, "", false},
};

TEST(CliLostDataTest, RefusesOrCompletesCleanly) {
    for (const Case& c : kCases) {
        Folders folders;
        c.prepare(folders);
        // The snapshots come after prepare, so the damage itself is not counted as a change.
        const auto before = folders.tournament.contents();
        const auto outsideBefore = folders.outside.contents();
        std::vector<std::string> args = c.args;
        for (std::string& arg : args)
            arg = arg == "T" ? folders.path("three-rounds.trm") : arg == "N" ? folders.path("cup.trm") : arg;
        const CommandRun run = runCommand(args);
        // The hook is cleared right after the run, before the folders are read again, so a
        // full-disk case cannot affect the checks or the next case.
        setFileStepHook({});
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err;
        EXPECT_TRUE(contains(run.err, c.message)) << c.what << "\n" << run.err;
        // Equality with the snapshot must match the case's "unchanged" flag in both directions.
        EXPECT_EQ(folders.tournament.contents() == before, c.unchanged) << c.what;
        // No case may touch the outside folder, not even the ones that change the tournament.
        EXPECT_EQ(folders.outside.contents(), outsideBefore) << c.what;
    }
}

TEST(CliLostDataTest, ResultsReadFromStandardInput) {
    Folders folders;
    // The draw is shown first to confirm the fixture's round 4 is in place before results are
    // given.
    const CommandRun shown = runCommand({"show-draw", folders.path("three-rounds.trm")});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // One line per team of round 4: name, rank and two speaker points, with LF endings and no
    // blank line between the rooms.
    const std::string results =
        "Heron\t2\t75\t74\nAlbatross\t1\t80\t79\nCrane\t3\t70\t70\nFulmar\t4\t60\t61\n"
        "Grebe\t4\t65\t65\nDunlin\t3\t70\t71\nEgret\t2\t72\t73\nBittern\t1\t77\t78\n";
    // "-" as the file name makes the command read the results from standard input.
    const CommandRun stored = runCommand({"results", folders.path("three-rounds.trm"), "-"}, results);
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, "Current position: preparing round #5 (main branch)\n");
}

} // namespace
} // namespace palavrine::cli
