#pragma once

namespace palavrine {

struct Tournament;

// Prepares the drawn round for a break of `breakSize` teams: estimates the lowest current rank points
// with which a team can still break, takes the debates at the top of the draw that hold such teams and
// re-deals their teams among them, each keeping its position, so that the teams on the bubble meet
// varied opponents. No random choice is made. Sets `breakpointEstimate` and `relevantDebates` for the
// round; they stand until the next updateBreakEstimate. Refuses (false, nothing changed) when the round
// has no draw or a debate with an empty place.
bool bubblePair(Tournament& tournament, int breakSize);

} // namespace palavrine
