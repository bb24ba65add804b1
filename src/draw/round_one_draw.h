#pragma once

namespace palavrine {

class RandomSource;
struct Tournament;

// Deals the active teams at random into `debateCount` debates with random positions, replacing the
// current draw. With `avoidLocalMatches` the largest institutions are spread first so that teams of
// one institution meet as rarely as the numbers allow. The venues are the selected ones, in table
// order. Refuses (false, nothing changed) unless the active teams fill exactly `debateCount` debates
// and that many venues are selected.
bool drawRoundOne(Tournament& tournament, RandomSource& random, int debateCount, bool avoidLocalMatches);

} // namespace palavrine
