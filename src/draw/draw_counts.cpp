/*
 * Counts active teams over the whole team list and selected venues among only the first venueCount
 * entries of the venue list; neither function changes the tournament.
 */
#include "draw/draw_counts.h"

#include "model/tournament.h"

#include <algorithm>

namespace palavrine {

int activeTeamsOf(const Tournament& tournament) {
    return static_cast<int>(std::count_if(tournament.teams.begin(), tournament.teams.end(),
                                          [](const auto& team) { return team->active; }));
}

int selectedVenuesOf(const Tournament& tournament) {
    return static_cast<int>(std::count_if(tournament.venues.begin(),
                                          tournament.venues.begin() + tournament.venueCount,
                                          [](const Venue& venue) { return venue.selected; }));
}

} // namespace palavrine
