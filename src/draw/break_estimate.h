#pragma once

namespace palavrine {

struct Tournament;

// Sorts the standings and recomputes `breakpointEstimate` and `relevantDebates` (-1: not available).
void updateBreakEstimate(Tournament& tournament);

// Whether a team with these rank points can still reach the breakpoint estimate.
bool canStillBreak(const Tournament& tournament, double rankPoints);

} // namespace palavrine
