/*
 * Decides how many adjudicators change side so the relevant and the no-break debates get about
 * equally many adjudicators per debate. The allocator then builds its pools from moveUp and
 * moveDown.
 */
#include "adjudication/allocation_balance.h"

namespace palavrine {
namespace {

constexpr double kToleratedImbalance = 0.4;

} // namespace

AllocationBalance balanceAdjudicators(int relevantAdjudicators, int noBreakAdjudicators, int relevantDebates,
                                      int noBreakDebates) {
    AllocationBalance balance;
    if (noBreakDebates <= 0) {
        balance.moveUp = noBreakAdjudicators;
        return balance;
    }
    if (relevantDebates <= 0)
        return balance;

    const double relevantPerDebate = static_cast<double>(relevantAdjudicators) / relevantDebates;
    const double noBreakPerDebate = static_cast<double>(noBreakAdjudicators) / noBreakDebates;
    // Example: 10 relevant adjudicators on 5 debates (2 each) and 12 no-break on 3 (4 each). Since
    // 4 - 0.4 > 2, moveUp = (12*5 - 10*3) / 8 = 3, leaving 2.6 and 3 per debate.
    const int debates = relevantDebates + noBreakDebates;
    // Integer division cuts towards zero, as the share that equalises both sides should.
    if (noBreakPerDebate - kToleratedImbalance > relevantPerDebate)
        balance.moveUp =
            (noBreakAdjudicators * relevantDebates - relevantAdjudicators * noBreakDebates) / debates;
    else if (noBreakPerDebate + kToleratedImbalance < relevantPerDebate)
        balance.moveDown =
            (relevantAdjudicators * noBreakDebates - noBreakAdjudicators * relevantDebates) / debates;
    return balance;
}

} // namespace palavrine
