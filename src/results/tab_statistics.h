#pragma once

// Figures of the statistics and positions pages, computed from the gathered tab data: how often each
// position took each rank, the speaker points' average and median, and the positions a team still
// needs.

#include "results/tab_data.h"

#include <array>
#include <vector>

namespace palavrine {

// Percentages of the positions (first index, 0..3) ranked 1..4 (second index, rank - 1), shown with
// one decimal cut off: 1 of 3 is 33.3 and 2 of 3 is 66.6.
using PositionRankShares = std::array<std::array<double, 4>, 4>;

struct PositionStatistics {
    PositionRankShares cumulative{}; // rounds 1..r
    PositionRankShares round{};      // round r alone
};

// False when any position of either table has no ranks at all: then there are no statistics.
bool positionStatistics(const TabData& data, PositionStatistics& statistics);

struct SpeakerPointFigures {
    double average = 0; // the mean to the nearest tenth
    double median = 0;  // the upper of the two middle values for an even count
};

// Figures of a non-empty list of speaker points.
SpeakerPointFigures speakerPointFigures(std::vector<double> points);

// The positions 1..4 that the team did not hold in rounds 1..rounds, ascending.
std::vector<int> requiredPositions(const TeamTabEntry& team, int rounds);

} // namespace palavrine
