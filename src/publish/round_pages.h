#pragma once

// Writes the pages of each round while the tab computation walks the rounds.

#include "results/tabs.h"

#include <string>
#include <vector>

namespace palavrine {

class RoundPagesWriter : public TabPagesWriter {
  public:
    // Reads the locale's monetary decimal separator once, for the whole run.
    RoundPagesWriter();
    explicit RoundPagesWriter(std::string decimalSeparator)
        : m_decimalSeparator(std::move(decimalSeparator)) {}

    // The debates and motions pages of a drawn round; the speaker tab, team tab, statistics and
    // positions pages of every round. A page that cannot be written is skipped: the others still are.
    void writeRoundPages(const Tournament& tournament, const TabData& data, int round) override;

    // The pages skipped so far, relative to the tournament folder, for callers that report them.
    const std::vector<std::string>& unwrittenPages() const { return m_unwrittenPages; }

  private:
    std::string m_decimalSeparator;
    std::vector<std::string> m_unwrittenPages;
};

} // namespace palavrine
