/*
 * Exchanges each adjudicator that was placed into a conflict with a placed adjudicator of another
 * debate, so that both then judge conflict-free. Conflict tests and meeting counts come from the
 * precomputed pair table, and a conflicted placement is recognised by repeatMax -1. Each pass
 * walks the placed adjudicators in class order, and passes repeat while exchanges keep happening.
 */
#include "adjudication/allocation_repair.h"

#include "adjudication/pair_table.h"
#include "model/tournament.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace palavrine {
namespace {

constexpr int kMaxPasses = 16;

// What makes one exchange partner better than another, smallest first.
using PartnerRank = std::tuple<int /*class gap*/, bool /*other panel position*/, int /*new repeatMax*/>;

} // namespace

int repairConflicts(Tournament& tournament, const PairTable& pairs) {
    // Debate indexes are recovered by pointer difference from this address, so every placed
    // adjudicator must point into tournament.debates.
    Debate* const firstDebate = tournament.debates.data();
    std::vector<int> placed; // adjudicator indexes in class order
    for (int place = 0; place < tournament.adjudicatorCount(); ++place) {
        const int index = tournament.classOrder[static_cast<std::size_t>(place)];
        if (tournament.adjudicator(index).assignedDebate != nullptr)
            placed.push_back(index);
    }
    auto debateOf = [&](int index) {
        return static_cast<int>(tournament.adjudicator(index).assignedDebate - firstDebate);
    };

    int exchanges = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int before = exchanges;
        for (int j : placed) {
            Adjudicator& judge = tournament.adjudicator(j);
            // Only -1 marks a conflict; a conflict-free placement carries a meeting count of 0 or
            // more.
            if (judge.repeatMax != -1)
                continue;
            const int judgeDebate = debateOf(j);
            int partner = -1;
            PartnerRank best{};
            for (int k : placed) {
                const int otherDebate = debateOf(k);
                if (otherDebate == judgeDebate)
                    continue;
                const PairTable::Entry& judgeThere = pairs.at(otherDebate, j);
                const PairTable::Entry& otherHere = pairs.at(judgeDebate, k);
                if (!judgeThere.conflictFree() || !otherHere.conflictFree())
                    continue;
                const Adjudicator& other = tournament.adjudicator(k);
                // The tuples compare element by element. For a class 7 judge, a class 6 partner
                // (gap 1) beats a class 9 partner (gap 2) whatever their positions or meetings. At
                // equal gaps, the same position wins, because false sorts before true.
                const PartnerRank rank{std::abs(judge.adjudicatorClass - other.adjudicatorClass),
                                       other.panelPosition != judge.panelPosition,
                                       std::max<int>(judgeThere.repeatMax, otherHere.repeatMax)};
                // Strictly better only, so the earliest in class order wins a tie.
                if (partner < 0 || rank < best) {
                    partner = k;
                    best = rank;
                }
            }
            if (partner < 0)
                continue;

            Adjudicator& other = tournament.adjudicator(partner);
            // Both entries are read before the swap, while debateOf still returns the partner's
            // current debate.
            const PairTable::Entry& judgeThere = pairs.at(debateOf(partner), j);
            const PairTable::Entry& otherHere = pairs.at(judgeDebate, partner);
            std::swap(judge.assignedDebate, other.assignedDebate);
            std::swap(judge.panelPosition, other.panelPosition);
            // The judge takes the figures of the partner's former debate and the partner those of
            // the judge's. Both are conflict-free, so neither is treated as a conflict later in
            // the pass.
            judge.repeatMax = judgeThere.repeatMax;
            judge.repeatTotal = judgeThere.repeatTotal;
            other.repeatMax = otherHere.repeatMax;
            other.repeatTotal = otherHere.repeatTotal;
            ++exchanges;
        }
        // A pass without exchanges read unchanged figures, so a further pass would find nothing
        // either.
        if (exchanges == before)
            break;
    }
    return exchanges;
}

} // namespace palavrine
