#pragma once

namespace palavrine {

class RandomSource;
struct DrawOptions;
struct Tournament;

// Replaces the current draw by `options.debateCount` debates paired by rank points: the best
// debateCount x 4 teams of the standings are cut into brackets, each filled to whole debates with
// pull-ups from below, and seated so that teams avoid the positions they recently held. Sets each
// team's `pulledUp` and `currentPosition` and `tournament.allPositionsSeen`, then recomputes the
// break estimate. Expects the standings sorted (competitors first). Refuses
// (false, nothing changed) when fewer active teams or selected venues exist than the debates need.
bool drawPowerPairing(Tournament& tournament, RandomSource& random, const DrawOptions& options);

} // namespace palavrine
