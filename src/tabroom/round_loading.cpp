// Loading one round of one branch into the tournament: its four data files read by the store, the
// totals rebuilt from the rounds before it, the standings sorted and the break estimate made.
#include "tabroom/round_loading.h"

#include "draw/break_estimate.h"
#include "draw/standings.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "results/tabs.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/debates_file.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "store/venues_file.h"

namespace palavrine {

namespace {

constexpr const char* kLoadRoundQuestion =
    "There has been an error while reading one of the data files. Please look "
    "at the reported file and line and try to correct it.";

std::string fileNotFoundMessage(std::string_view path) {
    return "The file " + std::string(path) + " could not be found.";
}

// The tab rebuild reads the teams of every earlier round; when it stops half way the list in memory
// may be an earlier round's, and a later save would write it over the current one. Put the current
// round's teams back (the venues are read next anyway). Its errors were reported by the first read.
void restoreCurrentTeams(Tournament& tournament, int round, const std::string& branch) {
    tournament.resetRound(false);
    tournament.branch.assignBytes(branch);
    SilentPrompter silent;
    readTeams(tournament, tournament.resolve(teamsPath(round, branch)), silent);
}

} // namespace

bool noLaterRoundExists(const Tournament& tournament, int roundsDone) {
    const std::string prefix = "teams" + std::to_string(roundsDone + 2) + "-";
    return matchingFiles(tournament.resolve("Data"), prefix, ".xml").empty();
}

bool loadRoundFiles(Tournament& tournament, int roundsDone, const std::string& branchName,
                    Prompter& prompter) {
    // A copy: the caller may pass text that the readers below overwrite.
    const std::string branch = branchName;
    const int round = roundsDone + 1;
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes(branch);

    tournament.resetRound(false);
    tournament.unreadFile.clear();
    auto unread = [&tournament](const std::string& file) {
        if (tournament.unreadFile.empty())
            tournament.unreadFile = file;
    };
    const bool teamsRead = readTeams(tournament, tournament.resolve(teamsPath(round, branch)), prompter);
    if (!teamsRead)
        unread(teamsPath(round, branch));
    const bool adjudicatorsRead =
        readAdjudicators(tournament, tournament.resolve(adjudicatorsPath(round, branch)), prompter);
    if (!adjudicatorsRead)
        unread(adjudicatorsPath(round, branch));
    bool result = teamsRead && adjudicatorsRead;
    tournament.isLatestRound = noLaterRoundExists(tournament, roundsDone);

    // With no teams there are no totals to rebuild.
    if (tournament.teamCount() > 0) {
        std::string failedFile;
        if (!ComputeTabs(tournament, false, prompter, &failedFile)) {
            restoreCurrentTeams(tournament, round, branch);
            const std::string shown =
                failedFile.empty() ? teamsPath(round, branch) : tournament.relativePath(failedFile);
            unread(shown);
            if (result)
                prompter.tell(kErrorTitle, fileNotFoundMessage(shown));
            result = false;
        }
    }

    const std::string venues = venuesPath(round, branch);
    if (!readVenues(tournament, tournament.resolve(venues))) {
        unread(venues);
        if (result)
            prompter.tell(kErrorTitle, fileNotFoundMessage(venues));
        result = false;
    }
    SortTeams(tournament, true);
    const std::string debates = debatesPath(round, branch);
    // A round not drawn yet has no debates file; one that is there but cannot be read is unread.
    if (!readDebates(tournament, tournament.resolve(debates)) && pathExists(tournament.resolve(debates)))
        unread(debates);
    updateBreakEstimate(tournament);
    return result;
}

bool loadRound(Tournament& tournament, bool quiet, Prompter& prompter) {
    const int roundsDone = tournament.roundsDone;
    const std::string branch = tournament.branch.str();
    while (!loadRoundFiles(tournament, roundsDone, branch, prompter)) {
        if (quiet || !prompter.askRetryCancel(kErrorTitle, kLoadRoundQuestion))
            return false;
    }
    return true;
}

} // namespace palavrine
