// Deleting the rounds after the current one of the current branch, so that the tournament can be
// continued from here. Output folders that cannot be removed are not reported: they are only pages.
#include "tabroom/later_rounds.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/writable_round.h"

#include <dirent.h>
#include <unistd.h>

namespace palavrine {

namespace {

void removeFilesIn(const std::string& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    while (dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(directory);
}

// Output folders from the current round on. Round 1 may never have had a folder, so its absence
// does not end the search.
void removeRoundFolders(const Tournament& tournament, const std::string& branch) {
    for (int round = tournament.roundsDone + 1;; ++round) {
        const std::string folder = tournament.resolve(roundFolderName(round, branch));
        if (!folderExists(folder)) {
            if (round == 1)
                continue;
            return;
        }
        removeFilesIn(folder);
        ::rmdir(folder.c_str());
    }
}

// Data files of the later rounds, up to the first round without a teams file.
void removeLaterDataFiles(const Tournament& tournament, const std::string& branch, JournaledChange& change) {
    for (int round = tournament.roundsDone + 2;; ++round) {
        const bool teamsExist = fileExists(tournament.resolve(teamsPath(round, branch)));
        for (const std::string& path :
             {adjudicatorsPath(round, branch), venuesPath(round, branch), debatesPath(round, branch),
              debatesExportPath(round, branch), teamsPath(round, branch)})
            if (fileExists(tournament.resolve(path)))
                change.removeWithChange(tournament.resolve(path));
        if (!teamsExist)
            return;
    }
}

} // namespace

bool deleteLaterRounds(Tournament& tournament, bool includingCurrentDebates, Prompter& prompter) {
    if (!ensureWritableRound(tournament, prompter) ||
        !prompter.askOkCancelDestructive(kAlertTitle, kDeleteLaterRoundsQuestion))
        return false;
    const std::string branch = tournament.branch.str();
    // The data files go as one journaled change: a crash cannot leave a later round half deleted.
    JournaledChange change(tournament.folder);
    removeLaterDataFiles(tournament, branch, change);
    if (includingCurrentDebates) {
        const int round = tournament.roundsDone + 1;
        change.removeWithChange(tournament.resolve(debatesPath(round, branch)));
        change.removeWithChange(tournament.resolve(debatesExportPath(round, branch)));
    }
    if (!commitWithRetry(change, prompter))
        return false;
    removeRoundFolders(tournament, branch);
    if (includingCurrentDebates)
        tournament.resetRound(false);
    tournament.isLatestRound = true;
    return true;
}

} // namespace palavrine
