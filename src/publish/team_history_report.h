#pragma once

// The debates a team has had so far, round by round, as the team editor shows them.

#include <cstdint>
#include <iosfwd>

namespace palavrine {

struct Tournament;

// For the finished round `round`, loaded into the tournament with its totals rebuilt from the rounds
// before it: writes every debate in which the team with `teamIdent` sat, with the four teams in
// position order and their rank points before and in that round, each speaker's points, and the panel.
void WriteTeamHistoryRound(Tournament& tournament, int32_t teamIdent, int round, std::ostream& report);

} // namespace palavrine
