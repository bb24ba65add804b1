#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace palavrine {

struct Team;

// Positions as a bit mask: bit p set when position p (0 Opening Government .. 3 Closing Opposition)
// is allowed.
using PositionMask = uint8_t;
constexpr PositionMask kAllPositions = 0x0F;
constexpr int kStrictnessLevels = 3; // 0 the loosest, 2 the strictest

// --- Allowed sets derived from a team's position history.

// Recency rule: avoid the positions held in the last 1, 2 or 4 distinct positions (levels 0, 1, 2);
// a team that has held all four only avoids its most recent one. Never empty.
PositionMask recencyAllowedSet(const Team& team, int level);
// Count rule: allow the positions held fewer than 3, 2 or 1 times (levels 0, 1, 2) more than the least
// held one, except the position of the last round. May be empty.
PositionMask countAllowedSet(const Team& team, int level);
// The three sets the bookkeeping uses, never empty: an empty set is replaced by the next looser
// level's, and at level 0 by the count rule's set without the last-round exception.
std::array<PositionMask, kStrictnessLevels> allowedSets(const Team& team, bool countRule);
// How many of the four positions the team has not held within its history; 0 when it has held all.
int positionsNotSeen(const Team& team);

// --- Hall's-condition bookkeeping for the teams of one bracket at one strictness level.

// The subsets of the four positions, identified by size level (size - 1) and their rank among the
// subsets of that size in lexicographic order of members ({0,1}=0, {0,2}=1, ..., {2,3}=5).
class PositionSets {
  public:
    struct SetIndex {
        int rank = 0;
        int sizeLevel = 0;
    };
    struct Set {
        PositionMask mask = 0;
        int position = 0; // last position of the list the set came from; later the position to fill
        int rank = 0;
        int sizeLevel = 0;
    };

    static constexpr int kStampLimit = 2000000000;

    // Sizes the per-team tables for keys 0..largestKey and clears every count. A key names a team within
    // the bracket; the draw uses its place in the standings rather than its ident, which a damaged file
    // could make arbitrarily large.
    void prepare(int largestKey);
    // Counts the team (a key 0..largestKey) under its allowed set, which must not be empty.
    void addTeam(int key, PositionMask allowed);
    void removeTeam(int key);

    // The seats the set's positions offer in the remaining debates minus the teams that can only sit
    // there; below 0 the teams whose sets lie inside the set cannot all be seated.
    int slack(PositionMask set) const;
    int capacity(PositionMask set) const;
    // Teams currently counted whose allowed set lies inside `set`.
    int count(PositionMask set) const { return m_count[set & kAllPositions]; }
    int teamCount() const { return m_teamCount; }
    // The next position to fill of a partly filled debate (0 when the teams fill whole debates).
    int nextPosition() const { return (kPositionCount - m_teamCount % kPositionCount) % kPositionCount; }
    // Count a partly filled debate as a whole one in the capacities.
    void setRounding(bool rounding) { m_rounding = rounding; }

    const std::vector<Set>& sets() const { return m_sets; }
    bool isCounted(int key) const { return m_present[static_cast<std::size_t>(key)] != 0; }
    int setEntryOf(int key) const { return m_setEntry[static_cast<std::size_t>(key)]; }
    SetIndex setIndexOf(int key) const { return m_setIndex[static_cast<std::size_t>(key)]; }

    static SetIndex indexOf(PositionMask set);
    static PositionMask maskOf(SetIndex index);

    // For tests of the stamp wrap-around.
    void setStampCounter(int value) { m_stamp = value; }
    int stampCounter() const { return m_stamp; }

  protected:
    static constexpr int kPositionCount = 4;
    static constexpr int kSubsetCount = 16; // indexed by mask; 0 (the empty set) unused

    std::vector<Set> m_sets;
    std::vector<int> m_states; // one per set; a new set starts at 1
    std::vector<int> m_setEntry;
    std::vector<SetIndex> m_setIndex;
    std::vector<char> m_present;

  private:
    void raiseStamp();
    void changeCounts(PositionMask set, int delta);

    std::array<int, kSubsetCount> m_count{};
    std::array<int, kSubsetCount> m_visited{};
    std::array<int, kSubsetCount> m_entryOfMask{};
    int m_teamCount = 0;
    int m_stamp = 0;
    bool m_rounding = false;
};

// PositionSets with a state per set: how urgently the teams of the set must be served (below 1: the set
// is tight), or, at or above kBlocked, that they cannot take the position being filled.
class SetStatesInterface : public PositionSets {
  public:
    static constexpr int kBlocked = 0x1000064;

    // Recomputes every set's state and the marked sets. `filling`: seating teams into the position
    // nextPosition(); otherwise choosing pull-ups.
    void computeStates(bool filling);

    // The state of the team's set; the blocked mark for a team never counted.
    int stateOfTeam(int key) const {
        const std::size_t entry = static_cast<std::size_t>(setEntryOf(key));
        return entry < m_states.size() ? m_states[entry] : kBlocked;
    }
    int stateOfSet(int entry) const { return m_states[static_cast<std::size_t>(entry)]; }
    bool hasMarkedSets() const { return !m_marked.empty(); }
    const std::vector<int>& markedSets() const { return m_marked; }
    int smallestState() const { return m_smallest; }
    int largestState() const { return m_largest; }

  private:
    std::vector<int> m_marked;
    int m_smallest = 0;
    int m_largest = 0;
};

} // namespace palavrine
