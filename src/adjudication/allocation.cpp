// The allocation fills the relevant debates (some team can still break) and the no-break debates as two
// lists, each level by level: every debate of a list gets its next adjudicator before any gets one more.
// Six steps walk down the class order, each placing one range of classes on one list; a balance moves
// adjudicators across so both kinds of debate get about as many adjudicators per debate. Within a step
// the hardest adjudicator or the hardest debate to serve without conflict is settled first.
#include "adjudication/allocation.h"

#include "adjudication/allocation_balance.h"
#include "adjudication/allocation_repair.h"
#include "draw/break_estimate.h"
#include "adjudication/pair_table.h"
#include "adjudication/panel_order.h"
#include "draw/break_estimate.h"
#include "model/tournament.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace palavrine {
namespace {

enum ListKind { kRelevant = 0, kNoBreak = 1 };

constexpr int kSteps = 6;
// Step s takes the classes above kClassBounds[s + 1] and at most kClassBounds[s].
constexpr std::array<int, kSteps + 1> kClassBounds = {9, 7, 6, 4, 3, 1, 0};
constexpr std::array<ListKind, kSteps> kStepList = {kRelevant, kRelevant, kRelevant,
                                                    kNoBreak,  kNoBreak,  kRelevant};
constexpr int kChairsStep = 1;    // class 7: may send chairs down when there are too few panelists
constexpr int kPanelistsStep = 2; // classes 6 and 5
constexpr int kNoBreakChairsStep = 3;
constexpr int kNoBreakChairClass = 4;
constexpr int kLowestMovedUpClass = 2; // trainees and inactive adjudicators stay where they belong

constexpr int kNotAdmitted = INT_MAX;
constexpr int kConflictRank = 1 << 16; // after every meeting count a pair can have

// Debates of one kind, in round order at first. The first `remaining` still lack an adjudicator at
// `level`; a served debate is moved to the end of that window.
struct DebateList {
    std::vector<int> debates;
    int remaining = 0;
    int level = 0;
    int size() const { return static_cast<int>(debates.size()); }
};

// The candidate with the smallest admitted value, scanning in order. A later candidate with the same
// value replaces the kept one with probability 1/k, k counting the candidates seen with that value, so
// every tied candidate ends up about equally likely. -1 when no candidate is admitted.
template <typename ValueOf> int selectSmallest(int count, ValueOf valueOf, RandomSource& random) {
    int kept = -1;
    int keptValue = kNotAdmitted;
    uint32_t ties = 0;
    for (int i = 0; i < count; ++i) {
        const int value = valueOf(i);
        if (value == kNotAdmitted)
            continue;
        if (kept < 0 || value < keptValue) {
            kept = i;
            keptValue = value;
            ties = 1;
        } else if (value == keptValue) {
            ++ties;
            if ((random.Next() % 65536u) * ties < 65536u)
                kept = i;
        }
    }
    return kept;
}

class Allocator {
  public:
    Allocator(Tournament& tournament, bool allowLocalAdjudication, const AllocationProgress& progress,
              RandomSource& random)
        : m_tournament(tournament), m_allowLocal(allowLocalAdjudication), m_progress(progress),
          m_random(random), m_debateEligible(tournament.debates.size(), 0),
          m_memberEligible(tournament.adjudicators.size(), 0) {}

    void run();

  private:
    Adjudicator& adjudicatorAt(int place) {
        return m_tournament.adjudicator(m_tournament.classOrder[static_cast<std::size_t>(place)]);
    }
    int classAt(int place) { return adjudicatorAt(place).adjudicatorClass; }
    int poolSize() const { return static_cast<int>(m_pool.size()); }
    int randomBelow(int count) { return static_cast<int>(m_random.Below(static_cast<uint32_t>(count))); }

    void resetAllocation();
    void splitDebates();
    AllocationBalance balance();
    void collectPool(int& pos, int bound);
    void collectMoveUpPool(int pos, int moveUp);
    void placePool(ListKind kind, int count);
    void evaluate(const DebateList& list);
    void placeOne(DebateList& list);
    void reportPlacement();
    int pairRank(int debate, int adjudicator) const;

    Tournament& m_tournament;
    bool m_allowLocal;
    const AllocationProgress& m_progress;
    RandomSource& m_random;
    PairTable m_pairs;
    std::array<int, 10> m_perClass{};
    std::array<DebateList, 2> m_lists;
    std::vector<int> m_pool;           // adjudicator indexes
    std::vector<int> m_debateEligible; // per debate: pool members it could take without conflict
    std::vector<int> m_memberEligible; // per adjudicator: debates of the list it could take
    int m_placements = 0;
};

void Allocator::run() {
    m_tournament.sortOrderByClass();
    resetAllocation();
    splitDebates();
    AllocationBalance moves = balance();
    m_pairs.build(m_tournament);

    const int relevantPanelists = m_perClass[6] + m_perClass[5];
    int pos = 0;
    for (int step = 0; step < kSteps; ++step) {
        const int stepStart = pos;
        const int bound = kClassBounds[static_cast<std::size_t>(step + 1)];
        if (step == kNoBreakChairsStep && moves.moveUp >= 1) {
            collectMoveUpPool(pos, moves.moveUp);
            placePool(kRelevant, poolSize());
            moves.moveUp = 0;
        }
        collectPool(pos, bound);

        // Too many relevant adjudicators: some chairs of class 7 when the panelists alone are not
        // enough, then panelists, go to the no-break debates; the selection decides which.
        int moveDownLimit = 0;
        if (step == kChairsStep && relevantPanelists < moves.moveDown)
            moveDownLimit = moves.moveDown - relevantPanelists;
        else if (step == kPanelistsStep)
            moveDownLimit = moves.moveDown;
        if (moveDownLimit > 0 && !m_pool.empty()) {
            const int count = std::min(poolSize(), moveDownLimit);
            placePool(kNoBreak, count);
            moves.moveDown -= count;
            pos = stepStart;
            collectPool(pos, bound);
        }
        placePool(kStepList[static_cast<std::size_t>(step)], poolSize());
    }
    if (!m_allowLocal)
        repairConflicts(m_tournament, m_pairs);
    sortPanels(m_tournament);
}

void Allocator::resetAllocation() {
    for (auto& adjudicator : m_tournament.adjudicators) {
        adjudicator->repeatMax = -1;
        adjudicator->assignedDebate = nullptr;
        adjudicator->panelPosition = -1;
    }
}

void Allocator::splitDebates() {
    for (int d = 0; d < m_tournament.debateCount(); ++d) {
        const Debate& debate = m_tournament.debates[static_cast<std::size_t>(d)];
        const bool relevant = std::any_of(debate.teams.begin(), debate.teams.end(), [&](const Team* team) {
            return team != nullptr && canStillBreak(m_tournament, team->rankPoints);
        });
        m_lists[relevant ? kRelevant : kNoBreak].debates.push_back(d);
    }
    for (DebateList& list : m_lists)
        list.remaining = list.size();
}

AllocationBalance Allocator::balance() {
    for (const auto& adjudicator : m_tournament.adjudicators)
        if (adjudicator->adjudicatorClass >= 0 && adjudicator->adjudicatorClass <= 9)
            ++m_perClass[static_cast<std::size_t>(adjudicator->adjudicatorClass)];
    const int relevant = m_perClass[9] + m_perClass[8] + m_perClass[7] + m_perClass[6] + m_perClass[5];
    const int noBreak = m_perClass[4] + m_perClass[3] + m_perClass[2];
    // A count that cannot belong to this draw is replaced by the split just made.
    const int debates = m_tournament.debateCount();
    int relevantDebates = m_tournament.relevantDebates;
    if (relevantDebates < 0 || relevantDebates > debates)
        relevantDebates = m_lists[kRelevant].size();
    return balanceAdjudicators(relevant, noBreak, relevantDebates, debates - relevantDebates);
}

// The unplaced adjudicators from `pos` on whose class is above `bound`; `pos` ends past them.
void Allocator::collectPool(int& pos, int bound) {
    m_pool.clear();
    const int count = m_tournament.adjudicatorCount();
    for (; pos < count && classAt(pos) > bound; ++pos)
        if (adjudicatorAt(pos).assignedDebate == nullptr)
            m_pool.push_back(m_tournament.classOrder[static_cast<std::size_t>(pos)]);
}

// Up to `moveUp` no-break adjudicators for the relevant debates: no-break chairs first, as long as one
// stays for every no-break debate, then no-break panelists, never trainees or inactive adjudicators.
void Allocator::collectMoveUpPool(int pos, int moveUp) {
    m_pool.clear();
    const int count = m_tournament.adjudicatorCount();
    const int chairsToKeep = m_lists[kNoBreak].size();
    const int chairs = m_perClass[kNoBreakChairClass];
    int taken = 0;
    for (; pos < count && classAt(pos) >= kNoBreakChairClass; ++pos) {
        if (taken < moveUp && taken + chairsToKeep < chairs && adjudicatorAt(pos).assignedDebate == nullptr) {
            m_pool.push_back(m_tournament.classOrder[static_cast<std::size_t>(pos)]);
            ++taken;
        }
    }
    for (; pos < count && taken < moveUp && classAt(pos) >= kLowestMovedUpClass; ++pos) {
        if (adjudicatorAt(pos).assignedDebate == nullptr) {
            m_pool.push_back(m_tournament.classOrder[static_cast<std::size_t>(pos)]);
            ++taken;
        }
    }
}

// Places `count` members of the pool on the list, or on the other list when this one has no debates.
void Allocator::placePool(ListKind kind, int count) {
    DebateList* list = &m_lists[kind];
    if (list->debates.empty())
        list = &m_lists[kind == kRelevant ? kNoBreak : kRelevant];
    if (list->debates.empty() || m_pool.empty())
        return;
    evaluate(*list);
    for (int i = 0; i < count && !m_pool.empty(); ++i)
        placeOne(*list);
}

void Allocator::evaluate(const DebateList& list) {
    for (int debate : list.debates)
        m_debateEligible[static_cast<std::size_t>(debate)] = 0;
    for (int member : m_pool)
        m_memberEligible[static_cast<std::size_t>(member)] = 0;
    for (int debate : list.debates) {
        for (int member : m_pool) {
            if (m_pairs.at(debate, member).conflictFree()) {
                ++m_debateEligible[static_cast<std::size_t>(debate)];
                ++m_memberEligible[static_cast<std::size_t>(member)];
            }
        }
    }
}

// A pair's rank for the choice of fewest meetings; a conflict ranks after every conflict-free pair, and
// only when conflicts are allowed.
int Allocator::pairRank(int debate, int adjudicator) const {
    const PairTable::Entry& entry = m_pairs.at(debate, adjudicator);
    if (entry.conflictFree())
        return entry.repeatMax;
    return m_allowLocal ? kConflictRank : kNotAdmitted;
}

void Allocator::placeOne(DebateList& list) {
    auto eligibleMember = [&](int i) {
        const int count = m_memberEligible[static_cast<std::size_t>(m_pool[static_cast<std::size_t>(i)])];
        return count >= 1 ? count : kNotAdmitted;
    };
    auto eligibleDebate = [&](int i) {
        const int count =
            m_debateEligible[static_cast<std::size_t>(list.debates[static_cast<std::size_t>(i)])];
        return count >= 1 ? count : kNotAdmitted;
    };
    int slot = selectSmallest(poolSize(), eligibleMember, m_random);
    if (slot < 0)
        slot = randomBelow(poolSize());
    int window = selectSmallest(list.remaining, eligibleDebate, m_random);
    if (window < 0)
        window = randomBelow(list.remaining);

    // Settle whichever side has fewer conflict-free options, then give it its best partner.
    const int memberOptions =
        m_memberEligible[static_cast<std::size_t>(m_pool[static_cast<std::size_t>(slot)])];
    const int debateOptions =
        m_debateEligible[static_cast<std::size_t>(list.debates[static_cast<std::size_t>(window)])];
    if (debateOptions == 0 || memberOptions <= debateOptions) {
        const int member = m_pool[static_cast<std::size_t>(slot)];
        window = selectSmallest(
            list.remaining,
            [&](int i) { return pairRank(list.debates[static_cast<std::size_t>(i)], member); }, m_random);
        if (window < 0)
            window = randomBelow(list.remaining);
    } else {
        const int debate = list.debates[static_cast<std::size_t>(window)];
        slot = selectSmallest(
            poolSize(), [&](int i) { return pairRank(debate, m_pool[static_cast<std::size_t>(i)]); },
            m_random);
        if (slot < 0)
            slot = randomBelow(poolSize());
    }

    const int member = m_pool[static_cast<std::size_t>(slot)];
    const int debate = list.debates[static_cast<std::size_t>(window)];
    const PairTable::Entry& pair = m_pairs.at(debate, member);
    Adjudicator& adjudicator = m_tournament.adjudicator(member);
    adjudicator.assignedDebate = &m_tournament.debates[static_cast<std::size_t>(debate)];
    adjudicator.panelPosition = list.level;
    adjudicator.repeatMax = pair.repeatMax;
    adjudicator.repeatTotal = pair.repeatTotal;

    std::swap(list.debates[static_cast<std::size_t>(window)],
              list.debates[static_cast<std::size_t>(list.remaining - 1)]);
    m_pool[static_cast<std::size_t>(slot)] = m_pool.back();
    m_pool.pop_back();
    for (int other : list.debates)
        if (m_pairs.at(other, member).conflictFree())
            --m_debateEligible[static_cast<std::size_t>(other)];
    for (int other : m_pool)
        if (m_pairs.at(debate, other).conflictFree())
            --m_memberEligible[static_cast<std::size_t>(other)];

    if (--list.remaining == 0) {
        list.remaining = list.size();
        ++list.level;
        evaluate(list);
    }
    reportPlacement();
}

void Allocator::reportPlacement() {
    ++m_placements;
    if (!m_progress)
        return;
    // Rounded half up: placements x 100 / adjudicators + 0.5, in integers.
    const int adjudicators = m_tournament.adjudicatorCount();
    m_progress((m_placements * 200 + adjudicators) / (2 * adjudicators));
}

} // namespace

void allocateAdjudicators(Tournament& tournament, bool allowLocalAdjudication,
                          const AllocationProgress& progress, RandomSource& random) {
    Allocator(tournament, allowLocalAdjudication, progress, random).run();
}

} // namespace palavrine
