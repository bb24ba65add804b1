#pragma once

// Hand changes to the teams and venues of the current round, as the draw editor makes them. Debates
// are named by their index in `tournament.debates`, teams by their index in `tournament.teams`, venues
// by their index in the venue table. Nothing here saves anything.

#include <cstdint>
#include <string>

namespace palavrine {

struct Team;
struct Tournament;

// A team place of the draw: debate index and position 0..3.
struct TeamSlot {
    int debate = -1;
    int position = -1;
    bool operator==(const TeamSlot&) const = default;
};

// Whether the team held `position` in one of its last `rounds` rounds (a round without a debate
// counts as a round, but holds no position).
bool heldPositionRecently(const Team& team, int position, int rounds);

// Dropping the team of `from` on the team of `to`: both places hold teams, different ones, and neither
// team would take a position it held within the round's `repeatless` rounds. Never while `wudcRules`
// is in force. The refusal says why (UTF-8): "teams cannot be exchanged under WUDC rules", "'Heron'
// debated as Opening Government within the last 2 rounds", or "the teams cannot be exchanged" for
// places that do not hold two different teams; empty when the teams can be exchanged.
std::string teamExchangeRefusal(const Tournament& tournament, TeamSlot from, TeamSlot to);
bool canExchangeTeams(const Tournament& tournament, TeamSlot from, TeamSlot to);
// The two teams change places and positions. A pull-up mark moves with the debate, not the team: when
// only one of them was pulled up and the other has no more rank points, the other now carries the mark.
// Within one debate nobody changes debate, so the marks stay. False (and nothing changes) when
// canExchangeTeams refuses.
bool exchangeTeams(Tournament& tournament, TeamSlot from, TeamSlot to);

// An inactive team takes the place (which may be empty) and becomes active; the team it replaces
// becomes inactive and leaves the draw. False for a place or team outside the round, or an active team.
bool replaceTeam(Tournament& tournament, TeamSlot slot, int team);

// The two debates exchange their venues; every venue involved stays selected.
bool exchangeVenues(Tournament& tournament, int first, int second);
// A venue no debate uses takes the debate; the debate's former venue (if any) is released.
bool replaceVenue(Tournament& tournament, int debate, int venue);
// Venues of the table that no debate uses, the choices of "Replace by:".
bool isVenueFree(const Tournament& tournament, int venue);

} // namespace palavrine
