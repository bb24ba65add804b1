// Deleting the rounds after the current one of the current branch, so that the tournament can be
// continued from here. Failed deletions are not reported: what is left is found again next time.
#include "tabroom/later_rounds.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/paths.h"

#include <cstdio>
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

bool removeFile(const Tournament& tournament, const std::string& path) {
    return std::remove(tournament.resolve(path).c_str()) == 0;
}

// Data files of the later rounds; a round whose teams file cannot be deleted ends the run.
void removeLaterDataFiles(const Tournament& tournament, const std::string& branch) {
    for (int round = tournament.roundsDone + 2;; ++round) {
        removeFile(tournament, adjudicatorsPath(round, branch));
        removeFile(tournament, venuesPath(round, branch));
        removeFile(tournament, debatesPath(round, branch));
        removeFile(tournament, debatesExportPath(round, branch));
        if (!removeFile(tournament, teamsPath(round, branch)))
            return;
    }
}

} // namespace

bool deleteLaterRounds(Tournament& tournament, bool includingCurrentDebates, Prompter& prompter) {
    if (!prompter.askOkCancelDestructive(kAlertTitle, kDeleteLaterRoundsQuestion))
        return false;
    const std::string branch = tournament.branch.str();
    removeRoundFolders(tournament, branch);
    removeLaterDataFiles(tournament, branch);
    if (includingCurrentDebates) {
        const int round = tournament.roundsDone + 1;
        removeFile(tournament, debatesPath(round, branch));
        removeFile(tournament, debatesExportPath(round, branch));
        tournament.resetRound(false);
    }
    tournament.isLatestRound = true;
    return true;
}

} // namespace palavrine
