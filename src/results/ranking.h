#pragma once

#include "model/records.h"

#include <array>

namespace palavrine {

// Positions ordered by team points, highest first. Equal points keep position order, so OG comes
// before OO before CG before CO.
std::array<int, kPositions> orderByTeamPoints(const Debate& debate);

// Orders the positions by team points (stable), optionally derives the ranks from that order, and
// reports whether the ranks agree with it. Always rewrites roundRankPoints as 4 minus the rank.
bool CheckRankingAgreement(Debate& debate, bool deriveRanks);

} // namespace palavrine
