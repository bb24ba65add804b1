/*
 * Turns a draw index into the venue and debate shown at that place, reads a position code, and
 * gathers a debate's panel in the order classOrder holds, which a sortOrderBy call must have set
 * first.
 */
#include "publish/draw_order.h"

#include "model/tournament.h"

#include <array>

namespace palavrine {

const Venue* venueInUse(Tournament& tournament, int d) {
    // An index past the debate count gives none even when more venues are selected.
    if (d < 0 || d >= tournament.debateCount())
        return nullptr;
    return tournament.nthSelectedVenue(d).venue;
}

const Debate* debateInUse(Tournament& tournament, int d) {
    const Venue* venue = venueInUse(tournament, d);
    return venue ? venue->debate : nullptr;
}

int positionOfCode(std::string_view code) {
    constexpr std::array<std::string_view, kPositions> kCodes{"og", "oo", "cg", "co"};
    for (std::size_t p = 0; p < kCodes.size(); ++p)
        if (code.substr(0, 2) == kCodes[p])
            return static_cast<int>(p);
    return -1;
}

std::vector<const Adjudicator*> panelInClassOrder(const Tournament& tournament, const Debate* debate) {
    std::vector<const Adjudicator*> panel;
    if (!debate)
        return panel;
    for (int i = 0; i < tournament.adjudicatorCount(); ++i) {
        // classOrder holds adjudicator indexes, so its first adjudicatorCount entries must be
        // filled.
        const auto index = static_cast<std::size_t>(tournament.classOrder[static_cast<std::size_t>(i)]);
        if (tournament.adjudicators[index]->assignedDebate == debate)
            panel.push_back(tournament.adjudicators[index].get());
    }
    return panel;
}

} // namespace palavrine
