#include "tabroom/team_history.h"

#include "model/tournament.h"
#include "publish/team_history_report.h"
#include "tabroom/snapshot.h"

#include <string>

namespace palavrine {

bool WriteTeamHistory(Tournament& tournament, int32_t teamIdent, std::ostream& report, Prompter& prompter) {
    if (!saveSnapshot(tournament))
        return false;
    const int roundsDone = tournament.roundsDone;
    const std::string branch = tournament.branch.str();
    const bool written = WriteTeamHistoryRounds(tournament, teamIdent, report, prompter);
    // The snapshot is named after the round and branch it was taken of.
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes(branch);
    const bool restored = restoreSnapshot(tournament, prompter);
    return written && restored;
}

} // namespace palavrine
