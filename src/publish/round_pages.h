#pragma once

// Writes the pages of each round while the tab computation walks the rounds.

#include "results/tabs.h"

#include <string>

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

  private:
    std::string m_decimalSeparator;
};

} // namespace palavrine
