#pragma once

#include <string>

namespace palavrine {

struct Tournament;

inline constexpr const char* kBreakParametersNotSaved =
    "The break parameters could not be saved in the tournament file.";
// The break group's controls: the break comes after 1 to 99 qualification rounds, never before the
// rounds already completed, and takes 4 x 2^p teams for p = 0 .. 4.
inline constexpr int kMostBreakRounds = 99;
inline constexpr int kBreakSizes[] = {4, 8, 16, 32, 64};

// Stores a changed break parameter, recomputes the estimate and rewrites the settings file; the file
// is left alone when nothing changed and an estimate is available. False when the write failed.
bool changeBreakRounds(Tournament& tournament, int breakRounds);
bool changeBreakSize(Tournament& tournament, int breakSize);

// After Open: raises `breakRounds` to the completed rounds unless this is a knockout round, then
// brings the estimate up to date.
bool settleBreakParametersAfterOpen(Tournament& tournament);

// Why the controls could not show the value, empty when they can: "the break comes after 1 to 99
// qualification rounds", "the break cannot come before the 3 rounds already completed", "the break
// size is one of 4, 8, 16, 32 and 64 teams".
std::string breakRoundsProblem(const Tournament& tournament, long long breakRounds);
std::string breakSizeProblem(long long breakSize);

// The break group as text: "Knockout rounds: 8 teams after 5 completed qualification rounds", then the
// "Breakpoint estimate:" and "Relevant debates:" lines, each a number or "n/a".
std::string breakParametersText(const Tournament& tournament);

} // namespace palavrine
