#pragma once

namespace palavrine {

struct Tournament;

// Stores a changed break parameter, recomputes the estimate and rewrites the settings file; the file
// is left alone when nothing changed and an estimate is available. False when the write failed.
bool changeBreakRounds(Tournament& tournament, int breakRounds);
bool changeBreakSize(Tournament& tournament, int breakSize);

// After Open: raises `breakRounds` to the completed rounds unless this is a knockout round, then
// brings the estimate up to date.
bool settleBreakParametersAfterOpen(Tournament& tournament);

} // namespace palavrine
