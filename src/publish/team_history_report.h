#pragma once

// The debates a team has had so far, round by round, as the team editor shows them.

#include <cstdint>
#include <iosfwd>

namespace palavrine {

struct Tournament;
class Prompter;

// Loads each finished round of the current branch in turn (its totals rebuilt from the rounds before
// it) and writes every debate in which the team with `teamIdent` sat: the four teams in position
// order with their rank points before and in that round, each speaker's points, and the panel.
// This replaces the tournament's state; the caller saves it first and brings it back afterwards.
// False when a round could not be found or loaded; what was written so far stays in `report`.
[[nodiscard]] bool WriteTeamHistoryRounds(Tournament& tournament, int32_t teamIdent, std::ostream& report,
                                          Prompter& prompter);

} // namespace palavrine
