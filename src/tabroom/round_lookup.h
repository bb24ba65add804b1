#pragma once

// Finding what a name typed or given on a command line (UTF-8) names in the open tournament, and where
// it sits in the current round's draw.

#include "tabroom/draw_edits.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;

// The index of the team, adjudicator or venue so named, or -1 with `reason` set: "no team is named
// 'Kestrel'", "no adjudicator is named ...", "no venue is named ...".
int findTeamNamed(Tournament& tournament, std::string_view name, std::string& reason);
int findAdjudicatorNamed(Tournament& tournament, std::string_view name, std::string& reason);
int findVenueNamed(const Tournament& tournament, std::string_view name, std::string& reason);

// The debate of the current round that the venue hosts, -1 for none.
int debateOfVenue(const Tournament& tournament, int venue);
// Where the team sits in the current round's draw; no debate when it does not debate.
TeamSlot slotOfTeam(const Tournament& tournament, int team);

// The venues a round uses when the user names none: every venue in round 1, where every active team
// debates, and in later rounds as many as the active teams fill.
int defaultVenueCount(const Tournament& tournament);
// Every venue of the table selected.
std::vector<bool> allVenuesSelected(const Tournament& tournament);
// The first `count` venues of the table selected; false with `reason` set ("the tournament has 3
// venues") when it has fewer.
bool selectFirstVenues(const Tournament& tournament, long long count, std::vector<bool>& selected,
                       std::string& reason);
// The venues named (each as findVenueNamed finds it) selected; false with `reason` at the first name
// that names none.
bool selectNamedVenues(const Tournament& tournament, const std::vector<std::string>& names,
                       std::vector<bool>& selected, std::string& reason);

} // namespace palavrine
