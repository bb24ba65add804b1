#pragma once

#include <cstdint>

namespace palavrine {

// What one draw reads besides the teams and venues: the choices of the round creation dialog, or of the
// command line, for the round being drawn. The tournament keeps the options of its latest draw; the
// choices remembered between draws (the tolerance shown, the pull-up preference written to the settings
// file, the WUDC rules, the knockout mark) are the Tournament's own fields.
struct DrawOptions {
    // Debates of the round being drawn: one per selected venue. Only the best debateCount x 4 teams of
    // the standings debate.
    int32_t debateCount = 0;
    // Teams meet teams on equal rank points, with pull-ups from below; false puts the whole field in
    // one bracket, seated purely for position balance.
    bool bracketsMode = true;
    // Inside a bracket a position goes to a random admissible team, and pull-up scans start at a random
    // candidate; false gives it to the highest in the standings (power pairing on speaker points).
    bool randomWithinBrackets = true;
    // Rank points below a bracket's top team from which further teams may join it for position balance;
    // 0 keeps brackets whole, pulling up only to fill debates.
    int32_t rankTolerance = 0;
    // Pull-ups are chosen among the teams pulled up least often.
    bool optimizePullups = true;
};

} // namespace palavrine
