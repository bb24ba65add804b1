// A hidden copy of the current round, so that other rounds can be loaded and the state in memory,
// pending edits included, brought back afterwards. Hidden files do not exist on this platform: the
// "$$$" extension alone keeps the copies out of every listing of round files.
#include "tabroom/snapshot.h"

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
#include "tabroom/round_loading.h"

#include <cstdio>
#include <map>

namespace palavrine {

namespace {

constexpr std::string_view kSnapshotExtension = ".$$$";

struct SnapshotFiles {
    std::string teams, adjudicators, venues, debates;
};

SnapshotFiles snapshotFiles(const Tournament& tournament) {
    const int round = tournament.roundsDone + 1;
    const std::string_view branch = tournament.branch.view();
    return {teamsPath(round, branch, kSnapshotExtension), adjudicatorsPath(round, branch, kSnapshotExtension),
            venuesPath(round, branch, kSnapshotExtension), debatesPath(round, branch, kSnapshotExtension)};
}

void removeFile(const Tournament& tournament, const std::string& path) {
    std::remove(tournament.resolve(path).c_str());
}

// The teams reader does not keep pull-ups, since they are always recounted from the earlier rounds.
std::map<int32_t, int32_t> pullupsByIdent(const Tournament& tournament) {
    std::map<int32_t, int32_t> pullups;
    for (const auto& team : tournament.teams)
        pullups.emplace(team->ident, team->pullups);
    return pullups;
}

void putBackPullups(Tournament& tournament, const std::map<int32_t, int32_t>& pullups) {
    for (const auto& team : tournament.teams)
        if (const auto found = pullups.find(team->ident); found != pullups.end())
            team->pullups = found->second;
}

} // namespace

bool saveSnapshot(Tournament& tournament) {
    const SnapshotFiles files = snapshotFiles(tournament);
    bool ok = writeTeams(tournament, files.teams, tournament.teamCount(), true);
    ok = writeAdjudicators(tournament, files.adjudicators) && ok;
    ok = writeVenues(tournament, files.venues, true) && ok;
    if (tournament.isDrawn())
        ok = writeDebates(tournament, files.debates) && ok;
    else
        // A copy left from a drawn state would bring an old draw back on restore.
        removeFile(tournament, files.debates);
    return ok;
}

bool restoreSnapshot(Tournament& tournament, Prompter& prompter) {
    const SnapshotFiles files = snapshotFiles(tournament);
    tournament.resetRound(false);
    if (!readTeams(tournament, files.teams, prompter))
        return false;
    if (!readAdjudicators(tournament, files.adjudicators, prompter))
        return false;
    removeFile(tournament, files.adjudicators);
    tournament.isLatestRound = noLaterRoundExists(tournament, tournament.roundsDone);

    // The rebuild ends with the teams and venues of the round files, which lack the pending edits;
    // the snapshot's teams carry the totals as they were, and only the pull-ups need the rebuild.
    if (tournament.teamCount() > 0) {
        ComputeTabs(tournament, false, prompter);
        const std::map<int32_t, int32_t> pullups = pullupsByIdent(tournament);
        if (!readTeams(tournament, files.teams, prompter))
            return false;
        putBackPullups(tournament, pullups);
    }
    removeFile(tournament, files.teams);

    if (!readVenues(tournament, files.venues))
        return false;
    removeFile(tournament, files.venues);
    SortTeams(tournament, true);
    // There is no copy when the round was not drawn; a copy that does not read would lose the draw.
    if (fileExists(tournament.resolve(files.debates)) && !readDebates(tournament, files.debates))
        return false;
    removeFile(tournament, files.debates);
    updateBreakEstimate(tournament);
    return true;
}

} // namespace palavrine
