/*
 * Keeps each team's past positions in a ring of kHistorySize slots whose head slot is held at -1,
 * so the head marks both where the next round goes and where the oldest entry stops.
 */
#include "model/records.h"

namespace palavrine {

void Team::appendPosition(int32_t p) {
    positionHistory[static_cast<std::size_t>(historyHead)] = p;
    historyHead = (historyHead + 1) % kHistorySize;
    positionHistory[static_cast<std::size_t>(historyHead)] = -1;
}

void Team::clearPositionHistory() {
    positionHistory.fill(-1);
    historyHead = 0;
}

std::vector<int32_t> Team::positionsInOrder() const {
    std::vector<int32_t> result;
    // A negative or too large head is folded into 0 to 15 before the walk; for example, -1 becomes
    // 15.
    int head = ((historyHead % kHistorySize) + kHistorySize) % kHistorySize;
    for (int slot = (head + 1) % kHistorySize; slot != head; slot = (slot + 1) % kHistorySize) {
        int32_t p = positionHistory[static_cast<std::size_t>(slot)];
        if (p != -1) // -2 marks a round without a debate and is part of the history
            result.push_back(p);
    }
    return result;
}

} // namespace palavrine
