/*
 * Moves special-needs teams and adjudicators into the debates held in special-needs venues after
 * the allocation. seatSpecialNeedsInVenues returns at once when no debate has such a venue.
 * Otherwise it first runs seatSpecialTeams, which gives each special team's debate a venue taken
 * from a donor chosen by venueDonor and swapped by exchangeDebateVenues. Then
 * seatSpecialAdjudicators swaps each misplaced special adjudicator with a partner chosen by
 * specialPartner. The team step comes first because the adjudicator step reads which debates hold
 * special venues after the venues have moved.
 */
#include "adjudication/accessible_seating.h"

#include "adjudication/panel_moves.h"
#include "model/tournament.h"

#include <algorithm>
#include <utility>

namespace palavrine {
namespace {

// A debate without a venue counts as not in a special venue.
bool inSpecialVenue(const Debate& debate) {
    return debate.venue != nullptr && debate.venue->specialNeeds;
}

bool holdsSpecialTeam(const Debate& debate) {
    return std::any_of(debate.teams.begin(), debate.teams.end(),
                       [](const Team* team) { return team != nullptr && team->special; });
}

// Scans every adjudicator on each call, so each donor search costs debates times adjudicators.
bool holdsSpecialAdjudicator(const Tournament& tournament, const Debate& debate) {
    return std::any_of(tournament.adjudicators.begin(), tournament.adjudicators.end(),
                       [&](const auto& adjudicator) {
                           return adjudicator->special && adjudicator->assignedDebate == &debate;
                       });
}

// A special venue the debate may take: from a debate without a special-needs team, preferably one
// without a special-needs adjudicator either, the first in round order.
Debate* venueDonor(Tournament& tournament) {
    Debate* donor = nullptr;
    for (Debate& debate : tournament.debates) {
        if (!inSpecialVenue(debate) || holdsSpecialTeam(debate))
            continue;
        if (!holdsSpecialAdjudicator(tournament, debate))
            return &debate;
        // Returns at once on a donor free of special adjudicators; otherwise it remembers the
        // first donor holding one and returns null when no debate qualifies.
        if (donor == nullptr)
            donor = &debate;
    }
    return donor;
}

void seatSpecialTeams(Tournament& tournament) {
    for (Debate& debate : tournament.debates) {
        if (!holdsSpecialTeam(debate) || inSpecialVenue(debate))
            continue;
        // The donor is searched again for each debate. After a swap, the donor no longer has a
        // special venue and this debate holds a special team, so neither can be picked again. Once
        // no donor is found, no later debate can get one, so the loop stops.
        Debate* donor = venueDonor(tournament);
        if (donor == nullptr)
            return;
        exchangeDebateVenues(debate, *donor);
    }
}

// For an adjudicator without a debate, debateIndexOf gives a negative index and the answer is
// false.
bool inSpecialVenue(const Tournament& tournament, int adjudicator) {
    const int debate = debateIndexOf(
        tournament, tournament.adjudicators[static_cast<std::size_t>(adjudicator)]->assignedDebate);
    return debate >= 0 && inSpecialVenue(tournament.debates[static_cast<std::size_t>(debate)]);
}

// A same-class adjudicator in a special venue who can change places with `special` without a conflict:
// one on the same panel position first (a chair stays a chair), else the first in list order; -1 for none.
int specialPartner(const Tournament& tournament, int special) {
    const Adjudicator& seeking = *tournament.adjudicators[static_cast<std::size_t>(special)];
    int partner = -1;
    for (int index = 0; index < tournament.adjudicatorCount(); ++index) {
        const Adjudicator& other = *tournament.adjudicators[static_cast<std::size_t>(index)];
        if (other.special || other.adjudicatorClass != seeking.adjudicatorClass ||
            !inSpecialVenue(tournament, index) || !canExchangeAdjudicators(tournament, special, index, true))
            continue;
        // A partner on the same panel position ends the search at once.
        if (other.panelPosition == seeking.panelPosition)
            return index;
        if (partner < 0)
            partner = index;
    }
    return partner;
}

void seatSpecialAdjudicators(Tournament& tournament) {
    for (int index = 0; index < tournament.adjudicatorCount(); ++index) {
        const Adjudicator& adjudicator = *tournament.adjudicators[static_cast<std::size_t>(index)];
        // Skips adjudicators who are not special-needs, who have no debate, or who already sit in
        // a special venue.
        if (!adjudicator.special || debateIndexOf(tournament, adjudicator.assignedDebate) < 0 ||
            inSpecialVenue(tournament, index))
            continue;
        const int partner = specialPartner(tournament, index);
        // The partner is never special-needs, so the loop does not visit it again as one to move;
        // with no partner found, the adjudicator stays where it is.
        if (partner >= 0)
            exchangeAdjudicators(tournament, index, partner);
    }
}

} // namespace

void exchangeDebateVenues(Debate& first, Debate& second) {
    // The pointers are swapped first, then each venue's back link is reset to its new debate; a
    // debate left without a venue is skipped.
    std::swap(first.venue, second.venue);
    for (Debate* debate : {&first, &second}) {
        if (debate->venue == nullptr)
            continue;
        debate->venue->debate = debate;
        debate->venue->selected = true;
    }
}

void seatSpecialNeedsInVenues(Tournament& tournament) {
    if (std::none_of(tournament.debates.begin(), tournament.debates.end(),
                     [](const Debate& debate) { return inSpecialVenue(debate); }))
        return;
    seatSpecialTeams(tournament);
    seatSpecialAdjudicators(tournament);
}

} // namespace palavrine
