#include "tabroom/team_history.h"

#include "model/tournament.h"
#include "publish/team_history_report.h"
#include "results/tabs.h"
#include "tabroom/round_loading.h"
#include "tabroom/snapshot.h"

#include <string>
#include <vector>

namespace palavrine {

namespace {

// Loads each finished round of the current branch in turn, its totals rebuilt from the rounds before
// it, and writes the team's debates of that round. Replaces the tournament's state. False when a
// round could not be found or loaded; what was written so far stays in `report`.
bool writeFinishedRounds(Tournament& tournament, int32_t teamIdent, std::ostream& report,
                         Prompter& prompter) {
    const int finished = tournament.roundsDone;
    if (finished <= 0)
        return true;
    tournament.resetRound(false);
    std::vector<std::string> branches;
    if (!FindRoundBranches(tournament, finished + 1, tournament.branch.str(), prompter, branches))
        return false;
    for (int round = 1; round <= finished; ++round) {
        if (!loadRoundFiles(tournament, round - 1, branches[static_cast<std::size_t>(round - 1)], prompter))
            return false;
        WriteTeamHistoryRound(tournament, teamIdent, round, report);
    }
    return true;
}

} // namespace

bool WriteTeamHistory(Tournament& tournament, int32_t teamIdent, std::ostream& report, Prompter& prompter) {
    if (!saveSnapshot(tournament))
        return false;
    const int roundsDone = tournament.roundsDone;
    const std::string branch = tournament.branch.str();
    const bool written = writeFinishedRounds(tournament, teamIdent, report, prompter);
    // The snapshot is named after the round and branch it was taken of.
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes(branch);
    const bool restored = restoreSnapshot(tournament, prompter);
    return written && restored;
}

} // namespace palavrine
