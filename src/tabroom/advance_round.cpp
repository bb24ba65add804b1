// Moving the tournament on to the next round once a round's results are stored.
#include "tabroom/advance_round.h"

#include "draw/standings.h"
#include "model/tournament.h"
#include "publish/round_pages.h"
#include "results/tabs.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_loading.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace palavrine {

namespace {

// Writes the files of a new round, never replacing one that exists.
class NewRoundFiles {
  public:
    NewRoundFiles(Tournament& tournament, Prompter& prompter)
        : tournament_(tournament), prompter_(prompter) {}

    bool write(const std::string& path, const std::function<bool()>& writer) {
        if (fileExists(tournament_.resolve(path)))
            return true;
        return writeDataFileWithRetry(prompter_, path, writer);
    }

  private:
    Tournament& tournament_;
    Prompter& prompter_;
};

bool laterRoundExists(const Tournament& tournament, int round, const std::string& branch) {
    return fileExists(tournament.resolve(teamsPath(round, branch))) &&
           fileExists(tournament.resolve(adjudicatorsPath(round, branch)));
}

} // namespace

bool advanceRound(Tournament& tournament, Prompter& prompter, JournaledChange* change) {
    // A lone teams file would make the next round look prepared and stop the next attempt from
    // writing the rest; the change keeps that from happening even across a crash.
    std::optional<JournaledChange> own;
    if (!change)
        change = &own.emplace(tournament.folder);
    const int previousRoundsDone = tournament.roundsDone;
    const std::string previousParent = tournament.parent.str();
    const std::string branch = tournament.branch.str();
    const int round = previousRoundsDone + 2;
    // Judged by this branch alone: a branch started from an earlier round must be able to go on
    // while another branch already has this round.
    const bool newRound = !fileExists(tournament.resolve(teamsPath(round, branch)));

    tournament.roundsDone = previousRoundsDone + 1;
    tournament.parent.assignBytes(branch);
    bool written = true;
    if (newRound) {
        NewRoundFiles files(tournament, prompter);
        const std::string teams = teamsPath(round, branch);
        const std::string adjudicators = adjudicatorsPath(round, branch);
        const std::string venues = venuesPath(round, branch);
        // The settings file goes last: it points at the new round, which must exist by then, or the
        // tournament would no longer open.
        written =
            files.write(teams,
                        [&] { return writeTeams(tournament, teams, tournament.teamCount(), false); }) &&
            files.write(adjudicators, [&] { return writeAdjudicators(tournament, adjudicators); }) &&
            files.write(venues, [&] { return writeVenues(tournament, venues, false); }) &&
            writeDataFileWithRetry(prompter, tournament.fileName, [&] { return writeSettings(tournament); });
    }
    if (!written || !commitWithRetry(*change, prompter)) {
        change->discard();
        tournament.roundsDone = previousRoundsDone;
        tournament.parent.assignBytes(previousParent);
        return false;
    }
    tournament.resetRound(false);
    return true;
}

int countLaterRounds(Tournament& tournament, Prompter& prompter, RepublishReport* report) {
    RepublishReport ignored;
    RepublishReport& result = report ? *report : ignored;
    result = {};
    const int roundsDone = tournament.roundsDone;
    const std::string branch = tournament.branch.str();
    int later = 0;
    while (laterRoundExists(tournament, roundsDone + 2 + later, branch))
        ++later;
    if (later > 0) {
        tournament.roundsDone = roundsDone + later;
        result.roundsRead = loadRound(tournament, false, prompter);
    }
    tournament.resetRound(false);
    SortTeams(tournament, false);
    RoundPagesWriter pages;
    // Without teams there is nothing to tabulate, and the rebuild declines rather than fails.
    clearFileFailure();
    if (!ComputeTabs(tournament, true, prompter, &result.unreadFile, &pages) && !tournament.teams.empty()) {
        result.roundsRead = false;
        // The readers say nothing of their own; what is said came from a round folder.
        result.folderProblem = lastFileFailure();
    }
    result.unwrittenPages = pages.unwrittenPages();
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes(branch);
    loadRound(tournament, false, prompter);
    return later;
}

} // namespace palavrine
