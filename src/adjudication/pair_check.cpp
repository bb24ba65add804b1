/*
 * Tests one adjudicator against one debate's teams. A conflict is a listed team identity or a
 * matching non-empty institution. The tournament's recorded meetings with each team are also
 * gathered for the pair. Panel edits use this to recheck single pairs.
 */
#include "adjudication/pair_check.h"

#include "model/tournament.h"

#include <algorithm>

namespace palavrine {

bool conflictsWithTeam(const Adjudicator& adjudicator, const Team& team) {
    // -1 marks an empty conflict slot, so negative entries never name a team.
    for (int32_t ident : adjudicator.teamconflict)
        if (ident >= 0 && ident == team.ident)
            return true;
    for (const auto& home : adjudicator.home) {
        if (home.empty())
            continue;
        for (const auto& teamHome : team.home)
            if (!teamHome.empty() && teamHome.view() == home.view())
                return true;
    }
    return false;
}

PairCheck pairCheck(const Tournament& tournament, const Debate& debate, const Adjudicator& adjudicator) {
    PairCheck check;
    for (const Team* team : debate.teams) {
        if (team == nullptr)
            continue;
        if (conflictsWithTeam(adjudicator, *team))
            check.conflictFree = false;
        const int32_t meetings = tournament.meetingCount(team->ident, adjudicator.id);
        // Example: 2 earlier meetings with one team and 0 with the other give repeatMax 2 and
        // repeatTotal 2. The counts are gathered even when the pair conflicts.
        check.repeatMax = std::max(check.repeatMax, meetings);
        check.repeatTotal += meetings;
    }
    return check;
}

} // namespace palavrine
