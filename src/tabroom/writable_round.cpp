/*
 * Performs the checks that come before any write of a tournament's files and words their refusals.
 * takeWriterLock keeps the writer's lock in tournament.writerLock, and requireWritableRound relies
 * on it before it prepares the "Data" folder and finishes a journaled change left behind.
 * ensureWritableRound tells a refusal through the prompter. checkWritableRound first reopens a
 * tournament that was read without the lock, when the lock is free now, and then runs the same
 * checks.
 */
#include "tabroom/writable_round.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/writer_lock.h"
#include "tabroom/lifecycle.h"

namespace palavrine {

namespace {

// Ends every refusal that happens before any file was touched.
constexpr const char* kNothingChanged = "; nothing was changed.";
constexpr const char* kReadAgain =
    "The tournament was changed in another Palavrine window or command while it "
    "was open here; it has been read again. Please check it and try again.";

} // namespace

std::string writerLockMessage(int holder) {
    // A positive holder is the process that holds the lock; zero or less leaves the process out.
    return holder > 0 ? "The tournament is open in another Palavrine window or command (process " +
                            std::to_string(holder) + ")."
                      : std::string("The tournament is open in another Palavrine window or command.");
}

std::string unreadFileMessage(const std::string& file) {
    return file + " could not be read" + kNothingChanged;
}

CommandOutcome takeWriterLock(Tournament& tournament) {
    // Already the writer: the lock is not taken a second time.
    if (tournament.writerLock)
        return CommandOutcome::success();
    int holder = 0;
    tournament.writerLock = WriterLock::take(tournament.folder, holder);
    if (tournament.writerLock)
        return CommandOutcome::success();
    // A negative holder means the lock file itself failed, not that another process holds it, so
    // the system's reason is given instead.
    if (holder < 0)
        return CommandOutcome::refused("The tournament folder cannot be written (" + lastFileFailure() +
                                       ").");
    return CommandOutcome::refused(writerLockMessage(holder));
}

CommandOutcome requireWritableRound(Tournament& tournament) {
    if (tournament.name.empty())
        return CommandOutcome::refused("No tournament is open.");
    if (!tournament.unreadFile.empty())
        return CommandOutcome::refused(unreadFileMessage(tournament.unreadFile));
    if (!tournament.writerLock && tournament.readWithoutLock) {
        // What was read may be older than the files: it must not be written back.
        int holder = 0;
        // Only tested, never kept in tournament.writerLock: the data already read stays unwritable
        // whether the lock is free or held.
        if (WriterLock::take(tournament.folder, holder))
            return CommandOutcome::refused("The tournament was opened for reading only" +
                                           std::string(kNothingChanged));
        return CommandOutcome::refused(writerLockMessage(holder));
    }
    if (const CommandOutcome taken = takeWriterLock(tournament); !taken)
        return taken;
    if (!prepareTournamentFolder(tournament, "Data", false))
        return CommandOutcome::refused(lastFileFailure() + kNothingChanged);
    // Left behind only by a change of this process whose last steps failed; finished before the next.
    if (fileExists(tournament.resolve(kJournalFile))) {
        // Receives the file step that could not be finished, which the refusal names.
        std::string failed;
        if (!finishInterruptedChange(tournament.folder, failed))
            return CommandOutcome::refused("The change recorded in '" + std::string(kJournalFile) +
                                           "' could not be finished ('" + failed + "': " + lastFileFailure() +
                                           ")" + kNothingChanged);
    }
    return CommandOutcome::success();
}

bool ensureWritableRound(Tournament& tournament, Prompter& prompter) {
    const CommandOutcome writable = requireWritableRound(tournament);
    if (!writable)
        prompter.tell(kAlertTitle, writable.reason);
    return writable.done;
}

bool checkWritableRound(Tournament& tournament, Prompter& prompter) {
    if (tournament.readWithoutLock && !tournament.writerLock && !tournament.name.empty()) {
        int holder = 0;
        if (WriterLock::take(tournament.folder, holder)) {
            // Free now: open the files again as the writer, since another may have changed them.
            const int roundsDone = tournament.roundsDone;
            const std::string branch = tournament.branch.str();
            const std::string path = tournament.fileName;
            // A failed reopen stops the command.
            if (!openChosenTournament(tournament, path, prompter))
                return false;
            // Another round count or branch means the files moved on since the first read, so the
            // user must check before repeating the command.
            if (tournament.roundsDone != roundsDone || tournament.branch.str() != branch) {
                prompter.tell(kAlertTitle, kReadAgain);
                return false;
            }
        }
    }
    // Reached whether or not the tournament was reopened.
    return ensureWritableRound(tournament, prompter);
}

} // namespace palavrine
