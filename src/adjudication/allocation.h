#pragma once

#include "model/random_source.h"

#include <functional>

namespace palavrine {

struct Tournament;

// Told the share of the adjudicators placed so far, in percent, after every placement.
using AllocationProgress = std::function<void(int percent)>;

// Puts the adjudicators of classes 1..9 onto the current round's debates, replacing any earlier
// allocation: the strongest on the debates where a team can still break, chairs first, the panels
// filled level by level, conflicts avoided while any conflict-free choice is left, fewest earlier
// meetings preferred, ties broken at random. Then every panel is ordered from the highest class down.
// Class 0 adjudicators stay unassigned. A conflict (team conflict or shared institution) is taken
// only when no conflict-free debate or adjudicator is left, and then carries `repeatMax` -1;
// `allowLocalAdjudication` admits conflicting pairs to the ranked choice instead of a random pick.
// Without it, a conflict the placements left is then mended by exchanging two adjudicators where that
// frees both (see repairConflicts), before the panels are ordered.
// Writes only `assignedDebate`, `panelPosition`, `repeatMax`, `repeatTotal` and `classOrder`.
void allocateAdjudicators(Tournament& tournament, bool allowLocalAdjudication,
                          const AllocationProgress& progress, RandomSource& random);

} // namespace palavrine
