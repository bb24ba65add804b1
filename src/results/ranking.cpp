// Agreement between the ranks entered for a debate and the order its team points give.
#include "results/ranking.h"

#include "model/records.h"

#include <array>
#include <utility>

namespace palavrine {

// Exchange passes keep ties in position order, so only ranks in that order agree with a tie.
std::array<int, kPositions> orderByTeamPoints(const Debate& debate) {
    std::array<int, kPositions> order{0, 1, 2, 3};
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int place = 0; place + 1 < kPositions; ++place) {
            if (debate.teamPoints[order[place]] < debate.teamPoints[order[place + 1]]) {
                std::swap(order[place], order[place + 1]);
                swapped = true;
            }
        }
    }
    return order;
}

bool CheckRankingAgreement(Debate& debate, bool deriveRanks) {
    const std::array<int, kPositions> order = orderByTeamPoints(debate);
    if (deriveRanks) {
        for (int place = 0; place < kPositions; ++place)
            debate.ranks[order[place]] = place + 1;
    }
    bool agrees = true;
    for (int place = 0; place < kPositions; ++place) {
        if (debate.ranks[order[place]] != place + 1)
            agrees = false;
    }
    // Rewritten even on disagreement: the user may accept the entered ranks as they are.
    debate.setRankPointsFromRanks();
    return agrees;
}

} // namespace palavrine
