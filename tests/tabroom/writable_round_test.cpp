/*
 * Checks that every tabroom sequence that writes refuses, and leaves the folder untouched, when
 * the open round did not read whole or when another process holds the tournament's writer lock. A
 * table of named lambdas puts each writing sequence behind one `bool(Tournament&, Prompter&)`
 * signature, so a single loop can run them all against the same damaged fixture. `OtherWriter`
 * forks a child that takes `WriterLock` on the folder and holds it until `release()`; two pipes
 * carry the child's result back and its release signal forward. The second test opens the
 * tournament while the child holds it, checks the read-only paths, then releases and checks that
 * the round is read again.
 */
#include "tabroom/writable_round.h"

#include "fixture_tournament.h"
#include "model/random_source.h"
#include "store/writer_lock.h"
#include "tabroom/assign_adjudicators.h"
#include "tabroom/enter_results.h"
#include "tabroom/later_rounds.h"
#include "tabroom/rounds.h"
#include "tabroom/save_round.h"
#include "tabroom/settings_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace palavrine {
namespace {

using test::ScriptedPrompter;

// Every sequence that writes calls the one guard first: a round that did not read whole, or a
// tournament another is writing, makes each of them refuse before anything is written.
const std::pair<const char*, std::function<bool(Tournament&, Prompter&)>> kWritingSequences[] = {
    {"save the round", [](Tournament& t, Prompter& p) { return saveDrawnRound(t, "Motion", p); }},
    {"results",
     [](Tournament& t, Prompter& p) {
         // The callback passed to `enterResults` always agrees, so no question can stop it; the
         // sequence counts as having written only when the outcome is `Advanced`.
         return enterResults(t, p, [] { return true; }) == EnterResultsOutcome::Advanced;
     }},
    {"allocate",
     [](Tournament& t, Prompter& p) {
         // Each run builds its own random source, and the empty braces give the third argument its
         // default value.
         RandomSource random;
         return assignAdjudicators(t, p, {}, random) == AssignOutcome::Saved;
     }},
    {"branch", [](Tournament& t, Prompter& p) { return startBranch(t, "b2", p); }},
    {"settings", [](Tournament& t, Prompter& p) { return saveVenuesAndSettings(t, p); }},
    {"delete later rounds", [](Tournament& t, Prompter& p) { return deleteLaterRounds(t, true, p); }},
};

// Every sequence in the table must refuse with the same single message and change no byte of the
// folder.
TEST(WritableRound, EveryWritingSequenceRefusesARoundNotReadWhole) {
    for (const auto& [what, sequence] : kWritingSequences) {
        // Each sequence gets a fresh copy of the fixture, so a write by one sequence cannot hide
        // behind another's.
        test::TempFolder folder;
        folder.copyFixture("three-rounds");
        // Replacing the round's adjudicators file with text that is not XML leaves the open with
        // an unread file; the assertion below checks that it is exactly this one.
        folder.write("Data/adjudicators4-main.xml", "garbage");
        Tournament tournament;
        ScriptedPrompter prompter;
        (void)openTournament(tournament, folder.file("three-rounds.trm"), prompter);
        ASSERT_EQ(tournament.unreadFile, "Data/adjudicators4-main.xml");
        // A snapshot of the whole folder, so a write to any file by the sequence shows up in the
        // last comparison.
        const auto before = folder.contents();
        // Clears what the open reported, so `texts()` holds only what the sequence itself says.
        prompter.messages.clear();
        // Two yes answers, so a confirming prompt can never be what stops a sequence; only the
        // guard may refuse.
        prompter.answers = {true, true};
        EXPECT_FALSE(sequence(tournament, prompter)) << what;
        EXPECT_EQ(
            prompter.texts(),
            (std::vector<std::string>{"Data/adjudicators4-main.xml could not be read; nothing was changed."}))
            << what;
        EXPECT_EQ(folder.contents(), before) << what;
    }
}

// Another process, the writer of the tournament until it is released.
class OtherWriter {
  public:
    // Blocks until the child has tried the lock and expects it to have succeeded ('y'). `ready`
    // carries that single byte back, and `m_release` keeps the child waiting until `release()`
    // writes to it.
    explicit OtherWriter(const std::string& folder) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        pid = fork();
        if (pid == 0) {
            int ignored = 0;
            // The child takes the lock itself, so it is held by a separate process, as it would be
            // by another window.
            const auto lock = WriterLock::take(folder, ignored);
            char signal = lock ? 'y' : 'n';
            (void)!write(ready[1], &signal, 1);
            (void)!read(m_release[0], &signal, 1);
            _exit(0);
        }
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        EXPECT_EQ(signal, 'y');
        // Both ends of `ready` are closed once the one byte has arrived; the pipe has no further
        // use.
        close(ready[0]);
        close(ready[1]);
    }
    // Releases on destruction, so a failed assertion cannot leave the child holding the lock.
    ~OtherWriter() { release(); }
    void release() {
        // `pid` is -1 when the child was never forked or has already been released, which makes a
        // second call do nothing.
        if (pid <= 0)
            return;
        (void)!write(m_release[1], "x", 1);
        // Waits for the child to exit, so the lock is free by the time `release()` returns.
        waitpid(pid, nullptr, 0);
        close(m_release[0]);
        close(m_release[1]);
        pid = -1;
    }
    // Built from `pid`, which `release()` sets to -1, so the text must be taken while the child is
    // still alive.
    std::string message() const {
        return "The tournament is open in another Palavrine window or command (process " +
               std::to_string(pid) + ").";
    }

    pid_t pid = -1;

  private:
    int m_release[2] = {-1, -1};
};

TEST(WritableRound, ASecondWindowOpensReadOnlyAndWritesOnceTheFirstHasClosed) {
    test::TempFolder folder;
    folder.copyFixture("three-rounds");
    OtherWriter other(folder.path());
    // Taken here, before `release()` clears `pid`.
    const std::string locked = other.message();
    Tournament second;
    ScriptedPrompter prompter;
    // The open still succeeds while another process writes, but only for reading.
    ASSERT_TRUE(openTournament(second, folder.file("three-rounds.trm"), prompter));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{locked + "\nIt is open here to look at only."}));
    EXPECT_TRUE(second.isDrawn());
    // The refusal carries the other process's message as its reason.
    EXPECT_EQ(requireWritableRound(second).reason, locked);
    // A command that writes is refused before it reads anything; one that reads is never held up.
    Tournament command;
    std::string refusal;
    // Opening for changing is refused outright and reports the same message through `refusal`.
    EXPECT_FALSE(
        openTournament(command, folder.file("three-rounds.trm"), prompter, OpenFor::Changing, &refusal));
    EXPECT_EQ(refusal, locked);
    // Opening for reading succeeds while the other process holds the lock, and takes no writer
    // lock of its own.
    EXPECT_TRUE(openTournament(command, folder.file("three-rounds.trm"), prompter, OpenFor::Reading));
    EXPECT_FALSE(command.writerLock);
    prompter.messages.clear();
    // The first read-only window is still refused, with exactly that one message.
    EXPECT_FALSE(checkWritableRound(second, prompter));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{locked}));

    // The other changes the round and closes; this window reads it again before it may write.
    std::string debates = folder.read("Data/debates4-main.dat");
    // Swaps the 8 characters of "ban zoos" for "ban cars" on disk, so the test can see whether the
    // window read the round again or kept its copy from the first open.
    debates.replace(debates.find("ban zoos"), 8, "ban cars");
    folder.write("Data/debates4-main.dat", debates);
    // The child exits and the lock is free.
    other.release();
    prompter.messages.clear();
    // This time the check succeeds without a message, and the motion shows the text that was
    // changed on disk.
    EXPECT_TRUE(checkWritableRound(second, prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(second.motion, "This House would ban cars");
    EXPECT_TRUE(requireWritableRound(second));
}

} // namespace
} // namespace palavrine
