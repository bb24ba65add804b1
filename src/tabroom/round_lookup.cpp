/*
 * Resolves UTF-8 names to team, adjudicator and venue indexes, finds where a venue or team sits in
 * the current draw, and builds venue selections with one flag per venue. Each lookup returns -1
 * and fills `reason` on failure, and selectNamedVenues passes that reason up unchanged. Every
 * venue loop and selection length uses venueCount clamped to 0..kMaxVenues, so selections and
 * searches agree on the number of venues.
 */
#include "tabroom/round_lookup.h"

#include "draw/draw_counts.h"
#include "model/tournament.h"
#include "store/codepage.h"

#include <algorithm>

namespace palavrine {

namespace {

int venuesOf(const Tournament& tournament) {
    // A negative venueCount counts as 0 venues and a larger one as kMaxVenues, so no loop reads
    // past that many entries.
    return std::clamp(tournament.venueCount, 0, kMaxVenues);
}

std::string quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

} // namespace

int findTeamNamed(Tournament& tournament, std::string_view name, std::string& reason) {
    int index = -1;
    // The finder signals failure with null, and `index` is returned only when it did not.
    if (tournament.findTeamByName(name, index) == nullptr) {
        reason = "no team is named " + quoted(name);
        return -1;
    }
    return index;
}

int findAdjudicatorNamed(Tournament& tournament, std::string_view name, std::string& reason) {
    int index = -1;
    if (tournament.findAdjudicatorByName(name, index) == nullptr) {
        reason = "no adjudicator is named " + quoted(name);
        return -1;
    }
    return index;
}

int findVenueNamed(const Tournament& tournament, std::string_view name, std::string& reason) {
    // Venue names are kept in the ANSI code page.
    const std::string ansi = ansiFromUtf8(name);
    // Compares exact bytes after conversion, so case and spacing must match; on duplicate names
    // the lowest index wins.
    for (int index = 0; index < venuesOf(tournament); ++index)
        if (tournament.venues[static_cast<std::size_t>(index)].name == ansi)
            return index;
    reason = "no venue is named " + quoted(name);
    return -1;
}

int debateOfVenue(const Tournament& tournament, int venue) {
    // Debates point at venues, so the match is by address rather than by name; `venue` must be a
    // valid index.
    const Venue* wanted = &tournament.venues[static_cast<std::size_t>(venue)];
    for (int debate = 0; debate < tournament.debateCount(); ++debate)
        if (tournament.debates[static_cast<std::size_t>(debate)].venue == wanted)
            return debate;
    return -1;
}

TeamSlot slotOfTeam(const Tournament& tournament, int team) {
    const Team* wanted = &tournament.team(team);
    for (int debate = 0; debate < tournament.debateCount(); ++debate)
        for (int position = 0; position < kPositions; ++position)
            if (tournament.debates[static_cast<std::size_t>(debate)]
                    .teams[static_cast<std::size_t>(position)] == wanted)
                return {debate, position};
    // The default TeamSlot stands for a team that does not debate in this round.
    return {};
}

int defaultVenueCount(const Tournament& tournament) {
    const int venues = venuesOf(tournament);
    // Later rounds integer-divide the active teams by kPositions, so leftover teams fill no venue;
    // the result never exceeds the venue count.
    return tournament.roundsDone == 0 ? venues : std::min(venues, activeTeamsOf(tournament) / kPositions);
}

std::vector<bool> allVenuesSelected(const Tournament& tournament) {
    return std::vector<bool>(static_cast<std::size_t>(venuesOf(tournament)), true);
}

bool selectFirstVenues(const Tournament& tournament, long long count, std::vector<bool>& selected,
                       std::string& reason) {
    const int venues = venuesOf(tournament);
    // Zero is accepted and selects nothing.
    if (count < 0 || count > venues) {
        reason = "the tournament has " + std::to_string(venues) + " venues";
        return false;
    }
    selected.assign(static_cast<std::size_t>(venues), false);
    std::fill(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(count), true);
    return true;
}

bool selectNamedVenues(const Tournament& tournament, const std::vector<std::string>& names,
                       std::vector<bool>& selected, std::string& reason) {
    // On a failing name, `selected` still holds the venues marked for the names before it; a
    // repeated name just marks its venue again.
    selected.assign(static_cast<std::size_t>(venuesOf(tournament)), false);
    for (const std::string& name : names) {
        const int venue = findVenueNamed(tournament, name, reason);
        if (venue < 0)
            return false;
        selected[static_cast<std::size_t>(venue)] = true;
    }
    return true;
}

} // namespace palavrine
