// Allowed positions of a team and the bookkeeping that keeps a bracket seatable.
//
// Words used here: a "set" is a subset of the four positions, kept as a bit mask; a team's "allowed set"
// is where it may sit at a strictness level; "count(T)" is the number of current teams whose allowed set
// lies inside T, and "slack(T)" the places T offers in the bracket's remaining debates minus count(T).
// By Hall's theorem the teams can all be seated while no slack is negative, so the draw serves the sets
// with no slack left ("tight") first.
#include "draw/position_sets.h"

#include "model/records.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace palavrine {
namespace {

constexpr std::array<int, kStrictnessLevels> kRecencyDepth = {1, 2, 4};
constexpr std::array<int, kStrictnessLevels> kCountBound = {3, 2, 1};

int ringSlot(int slot) {
    return ((slot % kHistorySize) + kHistorySize) % kHistorySize;
}

// The positions held, newest first, with rounds without a debate left out. The ring keeps at most 15
// rounds; the bound also stops a damaged ring that has lost its empty slot.
struct RecentPositions {
    std::array<int, kHistorySize> positions{};
    int count = 0;
};

RecentPositions recentPositions(const Team& team) {
    RecentPositions recent;
    const int head = ringSlot(team.historyHead);
    for (int step = 1; step < kHistorySize; ++step) {
        const int entry = team.positionHistory[static_cast<std::size_t>(ringSlot(head - step))];
        if (entry == -1)
            break;
        if (entry >= 0 && entry < kPositions)
            recent.positions[static_cast<std::size_t>(recent.count++)] = entry;
    }
    return recent;
}

// Distinct positions in the order they are met walking back from the newest.
struct DistinctPositions {
    std::array<int, kPositions> positions{};
    int count = 0;
};

DistinctPositions distinctRecentPositions(const RecentPositions& recent) {
    DistinctPositions distinct;
    PositionMask met = 0;
    for (int i = 0; i < recent.count && distinct.count < kPositions; ++i) {
        const int position = recent.positions[static_cast<std::size_t>(i)];
        if (met & (1u << position))
            continue;
        met = static_cast<PositionMask>(met | (1u << position));
        distinct.positions[static_cast<std::size_t>(distinct.count++)] = position;
    }
    return distinct;
}

// The position of the last round, or -1 when the team had no debate then (or has no history).
int lastRoundPosition(const Team& team) {
    const int entry = team.positionHistory[static_cast<std::size_t>(ringSlot(team.historyHead - 1))];
    return entry >= 0 && entry < kPositions ? entry : -1;
}

PositionMask countRuleSet(const Team& team, int bound, bool exceptLast) {
    std::array<int, kPositions> held{};
    const RecentPositions recent = recentPositions(team);
    for (int i = 0; i < recent.count; ++i)
        ++held[static_cast<std::size_t>(recent.positions[static_cast<std::size_t>(i)])];
    const int least = *std::min_element(held.begin(), held.end());
    PositionMask allowed = 0;
    for (int p = 0; p < kPositions; ++p)
        if (held[static_cast<std::size_t>(p)] - least < bound)
            allowed = static_cast<PositionMask>(allowed | (1u << p));
    const int last = exceptLast ? lastRoundPosition(team) : -1;
    if (last >= 0)
        allowed = static_cast<PositionMask>(allowed & ~(1u << last));
    return allowed;
}

// Subset tables: for each mask its size level, its rank among the subsets of its size in lexicographic
// order of members, and the subsets one position larger that contain it.
struct SubsetTables {
    std::array<PositionSets::SetIndex, 16> index{};
    std::array<std::array<PositionMask, 16>, 5> maskOf{}; // [size level][rank]
    std::array<std::array<PositionMask, 4>, 16> supersets{};
    std::array<int, 16> supersetCount{};
    std::array<PositionMask, 14> tightOrder{}; // sizes 1 to 3, by size then rank

    SubsetTables() {
        std::array<int, 5> nextRank{};
        for (int size = 1; size <= 4; ++size) {
            std::array<std::array<int, 4>, 16> lists{};
            int listCount = 0;
            std::array<int, 4> members{};
            // Combinations of `size` out of 0..3 in lexicographic order.
            for (int i = 0; i < size; ++i)
                members[static_cast<std::size_t>(i)] = i;
            while (true) {
                lists[static_cast<std::size_t>(listCount++)] = members;
                int i = size - 1;
                while (i >= 0 && members[static_cast<std::size_t>(i)] == 4 - size + i)
                    --i;
                if (i < 0)
                    break;
                ++members[static_cast<std::size_t>(i)];
                for (int j = i + 1; j < size; ++j)
                    members[static_cast<std::size_t>(j)] = members[static_cast<std::size_t>(j - 1)] + 1;
            }
            for (int l = 0; l < listCount; ++l) {
                PositionMask mask = 0;
                for (int i = 0; i < size; ++i)
                    mask = static_cast<PositionMask>(
                        mask | (1u << lists[static_cast<std::size_t>(l)][static_cast<std::size_t>(i)]));
                const int rank = nextRank[static_cast<std::size_t>(size)]++;
                index[mask] = {rank, size - 1};
                maskOf[static_cast<std::size_t>(size - 1)][static_cast<std::size_t>(rank)] = mask;
            }
        }
        int tight = 0;
        for (int level = 0; level < 3; ++level)
            for (int rank = 0; rank < 6; ++rank) {
                const PositionMask mask =
                    maskOf[static_cast<std::size_t>(level)][static_cast<std::size_t>(rank)];
                if (mask != 0)
                    tightOrder[static_cast<std::size_t>(tight++)] = mask;
            }
        for (int mask = 1; mask < 16; ++mask)
            for (int p = 0; p < kPositions; ++p)
                if (!(mask & (1 << p)))
                    supersets[static_cast<std::size_t>(mask)]
                             [static_cast<std::size_t>(supersetCount[static_cast<std::size_t>(mask)]++)] =
                                 static_cast<PositionMask>(mask | (1 << p));
    }
};

const SubsetTables& subsetTables() {
    static const SubsetTables tables;
    return tables;
}

// Without a popcount instruction in the baseline target std::popcount is a library call; the draw asks
// for set sizes hundreds of thousands of times.
constexpr std::array<int, 16> kSetSize = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

int highestPosition(PositionMask mask) {
    return 31 - std::countl_zero(static_cast<uint32_t>(mask));
}

} // namespace

// ---------------------------------------------------------------- allowed sets

PositionMask recencyAllowedSet(const Team& team, int level) {
    const DistinctPositions distinct = distinctRecentPositions(recentPositions(team));
    if (distinct.count == kPositions)
        return static_cast<PositionMask>(kAllPositions & ~(1u << distinct.positions[0]));
    PositionMask allowed = kAllPositions;
    const int depth = std::min(kRecencyDepth[static_cast<std::size_t>(level)], distinct.count);
    for (int i = 0; i < depth; ++i)
        allowed =
            static_cast<PositionMask>(allowed & ~(1u << distinct.positions[static_cast<std::size_t>(i)]));
    return allowed;
}

PositionMask countAllowedSet(const Team& team, int level) {
    return countRuleSet(team, kCountBound[static_cast<std::size_t>(level)], true);
}

std::array<PositionMask, kStrictnessLevels> allowedSets(const Team& team, bool countRule) {
    std::array<PositionMask, kStrictnessLevels> sets{};
    for (int level = 0; level < kStrictnessLevels; ++level) {
        PositionMask set = countRule ? countAllowedSet(team, level) : recencyAllowedSet(team, level);
        // A team with no set would be counted nowhere and never seated.
        if (set == 0)
            set = level == 0 ? countRuleSet(team, kCountBound[0], false)
                             : sets[static_cast<std::size_t>(level - 1)];
        sets[static_cast<std::size_t>(level)] = set;
    }
    return sets;
}

int positionsNotSeen(const Team& team) {
    return kPositions - distinctRecentPositions(recentPositions(team)).count;
}

// ---------------------------------------------------------------- PositionSets

PositionSets::SetIndex PositionSets::indexOf(PositionMask set) {
    return subsetTables().index[set & kAllPositions];
}

PositionMask PositionSets::maskOf(SetIndex index) {
    if (index.sizeLevel < 0 || index.sizeLevel > 3 || index.rank < 0 || index.rank > 5)
        return 0;
    return subsetTables()
        .maskOf[static_cast<std::size_t>(index.sizeLevel)][static_cast<std::size_t>(index.rank)];
}

void PositionSets::prepare(int largestKey) {
    const std::size_t size = static_cast<std::size_t>(std::max(largestKey, 0) + 1);
    m_sets.clear();
    m_states.clear();
    m_setEntry.assign(size, 0);
    m_present.assign(size, 0);
    m_setIndex.assign(size, SetIndex{});
    m_count.fill(0);
    m_visited.fill(0);
    m_entryOfMask.fill(-1);
    m_teamCount = 0;
    m_stamp = 0;
    m_rounding = false;
}

void PositionSets::raiseStamp() {
    if (++m_stamp < kStampLimit)
        return;
    m_visited.fill(0);
    m_stamp = 1; // 0 is what every cleared subset holds, so it cannot mark a fresh visit
}

void PositionSets::changeCounts(PositionMask set, int delta) {
    const SubsetTables& tables = subsetTables();
    raiseStamp();
    std::array<PositionMask, 16> pending{};
    int pendingCount = 0;
    pending[static_cast<std::size_t>(pendingCount++)] = set;
    m_visited[set] = m_stamp;
    while (pendingCount > 0) {
        const PositionMask subset = pending[static_cast<std::size_t>(--pendingCount)];
        m_count[subset] += delta;
        for (int i = 0; i < tables.supersetCount[subset]; ++i) {
            const PositionMask larger = tables.supersets[subset][static_cast<std::size_t>(i)];
            if (m_visited[larger] == m_stamp)
                continue;
            m_visited[larger] = m_stamp;
            pending[static_cast<std::size_t>(pendingCount++)] = larger;
        }
    }
}

void PositionSets::addTeam(int key, PositionMask allowed) {
    if (key < 0 || static_cast<std::size_t>(key) >= m_setEntry.size() ||
        m_present[static_cast<std::size_t>(key)])
        return;
    allowed &= kAllPositions;
    if (allowed == 0)
        allowed = kAllPositions; // no subset stands for the empty set; callers never pass one
    changeCounts(allowed, +1);
    ++m_teamCount;
    int entry = m_entryOfMask[allowed];
    if (entry < 0) {
        const SetIndex index = indexOf(allowed);
        entry = static_cast<int>(m_sets.size());
        m_sets.push_back({allowed, highestPosition(allowed), index.rank, index.sizeLevel});
        m_states.push_back(1);
        m_entryOfMask[allowed] = entry;
    }
    m_setEntry[static_cast<std::size_t>(key)] = entry;
    m_setIndex[static_cast<std::size_t>(key)] = indexOf(allowed);
    m_present[static_cast<std::size_t>(key)] = 1;
}

void PositionSets::removeTeam(int key) {
    if (key < 0 || static_cast<std::size_t>(key) >= m_setEntry.size() ||
        !m_present[static_cast<std::size_t>(key)])
        return;
    const int entry = m_setEntry[static_cast<std::size_t>(key)];
    changeCounts(m_sets[static_cast<std::size_t>(entry)].mask, -1);
    --m_teamCount;
    // The set stays listed with its state: other teams may share it, and a removed team is not read.
    m_present[static_cast<std::size_t>(key)] = 0;
}

int PositionSets::capacity(PositionMask set) const {
    set &= kAllPositions;
    const int partial = m_teamCount % kPositionCount;
    int debates = m_teamCount / kPositionCount;
    if (m_rounding && partial > 0)
        ++debates;
    int places = kSetSize[set] * debates;
    if (partial != 0) {
        const int next = nextPosition();
        for (int p = next; p < kPositionCount; ++p)
            if (set & (1u << p))
                ++places;
    }
    return places;
}

int PositionSets::slack(PositionMask set) const {
    return capacity(set) - m_count[set & kAllPositions];
}

// ---------------------------------------------------------------- SetStatesInterface

void SetStatesInterface::computeStates(bool filling) {
    const SubsetTables& tables = subsetTables();
    const int next = nextPosition();

    std::array<PositionMask, 14> tightMask{};
    std::array<int, 14> tightSlack{};
    int tightCount = 0;
    for (PositionMask mask : tables.tightOrder) {
        const int setSlack = slack(mask);
        if (setSlack > 0)
            continue;
        tightMask[static_cast<std::size_t>(tightCount)] = mask;
        tightSlack[static_cast<std::size_t>(tightCount)] = setSlack;
        ++tightCount;
    }

    // A tight set fills its places; a larger tight set around it has that many fewer to give to the
    // rest, so its own slack is seen relative to the smaller one.
    for (int i = 0; i < tightCount; ++i) {
        const PositionMask inner = tightMask[static_cast<std::size_t>(i)];
        if (filling && !(inner & (1u << next)))
            continue;
        for (int j = i + 1; j < tightCount; ++j)
            if ((tightMask[static_cast<std::size_t>(j)] & inner) == inner)
                tightSlack[static_cast<std::size_t>(j)] += 1 - tightSlack[static_cast<std::size_t>(i)];
    }

    m_marked.clear();
    m_smallest = 0;
    m_largest = 0;
    for (std::size_t entry = 0; entry < m_sets.size(); ++entry) {
        Set& set = m_sets[entry];
        int state;
        if (count(set.mask) < 1) {
            state = kBlocked;
        } else {
            state = slack(set.mask);
            for (int i = tightCount - 1; i >= 0; --i) {
                const PositionMask mask = tightMask[static_cast<std::size_t>(i)];
                const int adjusted = tightSlack[static_cast<std::size_t>(i)];
                if (mask == set.mask) {
                    state = adjusted;
                    break;
                }
                if ((mask & set.mask) == set.mask && adjusted < state)
                    state = adjusted;
            }
        }
        if (filling) {
            set.position = next;
            if (!(set.mask & (1u << next)))
                state = state < 0 ? std::abs(state) + kBlocked : kBlocked;
        }
        m_states[entry] = state;
        if (entry == 0 || state < m_smallest)
            m_smallest = state;
        if (entry == 0 || state > m_largest)
            m_largest = state;
    }

    for (std::size_t entry = 0; entry < m_sets.size(); ++entry)
        if (m_states[entry] < 1)
            m_marked.push_back(static_cast<int>(entry));
    if (m_marked.empty() && m_largest > kBlocked)
        for (std::size_t entry = 0; entry < m_sets.size(); ++entry)
            if (m_states[entry] > kBlocked)
                m_marked.push_back(static_cast<int>(entry));
}

} // namespace palavrine
