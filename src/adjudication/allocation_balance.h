#pragma once

namespace palavrine {

// How many adjudicators change side between the relevant and the no-break debates.
struct AllocationBalance {
    int moveUp = 0;   // no-break adjudicators sent to relevant debates
    int moveDown = 0; // relevant adjudicators sent to no-break debates
};

// Evens out the adjudicators per debate on both sides, tolerating 0.4 adjudicators per debate of
// difference. Without no-break debates every no-break adjudicator moves up; without relevant debates
// nothing moves (the relevant adjudicators then go where there are debates).
AllocationBalance balanceAdjudicators(int relevantAdjudicators, int noBreakAdjudicators, int relevantDebates,
                                      int noBreakDebates);

} // namespace palavrine
