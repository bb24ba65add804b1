#pragma once

// Orders and places of the team tab and the speaker tab, computed from the gathered tab data.
// Places are competition ranking: tied entries share a place and the next place skips (1, 2, 2, 4).

#include "results/tab_data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct TeamScore {
    double rankPoints = 0;
    int32_t speakerPoints = 0;
};

// a before b: more rank points, or level on rank points and more speaker points.
struct TeamCmp {
    bool operator()(const TeamScore& a, const TeamScore& b) const;
};

// Whether two scores share a place in the team tab.
bool sharesTeamPlace(const TeamScore& a, const TeamScore& b);

// Indices into data.teams in team-tab order; ties keep team-list order.
std::vector<int> teamTabOrder(const TabData& data);
// The place of each entry of `order` (same length).
std::vector<int> teamTabPlaces(const TabData& data, const std::vector<int>& order);

// A speaker of the speaker tab: entry `team` of data.teams, its speaker `speaker`.
struct SpeakerRef {
    int team = 0;
    int speaker = 0;
    bool operator==(const SpeakerRef&) const = default;
};

// Every speaker of every team by descending total; ties in team-list order, then speaker order.
std::vector<SpeakerRef> speakerTabOrder(const TabData& data);
std::vector<int> speakerTabPlaces(const TabData& data, const std::vector<SpeakerRef>& order);

// Rounds among 1..rounds in which the speaker scored more than 0; the average divides by these.
int scoringRounds(const TeamTabEntry& team, int speaker, int rounds);

// The average shown on the speaker tab: whole part, `separator`, and the first two decimals cut off
// (not rounded). Without a scoring round the average is the total itself.
std::string formatSpeakerAverage(int32_t total, int scoringRoundCount, std::string_view separator);

} // namespace palavrine
