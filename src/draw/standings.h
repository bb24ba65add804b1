#pragma once

namespace palavrine {

struct Team;
struct Tournament;

// Stable ordering of the list of teams: active first (when `competitorsFirst`), then rank points and
// speaker points, both descending.
void SortTeams(Tournament& tournament, bool competitorsFirst);

// Two teams belong to one bracket when their rank points differ by less than 0.001.
bool sameBracket(const Team& a, const Team& b);

} // namespace palavrine
