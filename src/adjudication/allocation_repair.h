#pragma once

namespace palavrine {

class PairTable;
struct Tournament;

// Mends the conflicts a placement could not avoid: every adjudicator placed into a conflict is
// exchanged with a placed adjudicator of another debate when each of the two would then judge free of
// conflict, preferring the nearest class, then the same panel position, then the fewest earlier meetings,
// then the earlier place in the class order. Runs in passes until one exchanges nothing (at most 16),
// since an exchange can open the way for another. Draws no random numbers, so a round without
// conflicts stays exactly as it was. `pairs` must describe the current round. Returns the exchanges made.
int repairConflicts(Tournament& tournament, const PairTable& pairs);

} // namespace palavrine
