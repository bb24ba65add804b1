#pragma once

namespace palavrine {

struct Tournament;

// Reorders every debate's panel from the highest class down, so that the best adjudicator chairs:
// the debate keeps its set of panel positions, and adjudicators of equal class keep their order.
void sortPanels(Tournament& tournament);

} // namespace palavrine
