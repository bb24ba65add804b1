#pragma once

#include <cstdint>
#include <vector>

namespace palavrine {

struct Tournament;

// The conflict test and meeting counts of every (debate, adjudicator) pair of the current round, as
// `pairCheck` gives them, evaluated in one pass: the teams and meetings stay fixed while panels are
// placed, and a 128 x 512 round would otherwise cost a quarter of a million meeting look-ups.
class PairTable {
  public:
    struct Entry {
        int16_t repeatMax = 0; // -1 for a conflict
        int16_t repeatTotal = 0;
        bool conflictFree() const { return repeatMax >= 0; }
    };

    // Indexes are those of `tournament.debates` and `tournament.adjudicators`.
    void build(const Tournament& tournament);
    const Entry& at(int debate, int adjudicator) const {
        return m_entries[static_cast<std::size_t>(debate) * m_adjudicators +
                         static_cast<std::size_t>(adjudicator)];
    }

  private:
    std::size_t m_adjudicators = 0;
    std::vector<Entry> m_entries;
};

} // namespace palavrine
