#pragma once

namespace palavrine {

struct Debate;

// Orders the positions by team points (stable), optionally derives the ranks from that order, and
// reports whether the ranks agree with it. Always rewrites roundRankPoints as 4 minus the rank.
bool CheckRankingAgreement(Debate& debate, bool deriveRanks);

} // namespace palavrine
