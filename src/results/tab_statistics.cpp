/*
 * Turns the gathered tab data into the figures of the statistics pages: the rank shares of each
 * position, for rounds 1..r and for round r alone, the mean and median of a list of speaker
 * points, and the positions a team has not yet held. positionStatistics checks both count tables
 * before sharesOf divides by their row totals. The other two functions work on their arguments
 * alone.
 */
#include "results/tab_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace palavrine {
namespace {

int64_t positionTotal(const PositionRankCounts& counts, std::size_t position) {
    const auto& ranks = counts[position];
    return std::accumulate(ranks.begin(), ranks.end(), int64_t{0});
}

// Whole tenths of a percent first, so the shown decimal is cut off rather than rounded.
PositionRankShares sharesOf(const PositionRankCounts& counts) {
    PositionRankShares shares{};
    for (std::size_t p = 0; p < counts.size(); ++p) {
        // Used as the divisor, so it must be above 0, which positionStatistics checks first. For
        // example, 2 of a total of 7 gives 2000 / 7 = 285, shown as 28.5.
        const int64_t total = positionTotal(counts, p);
        for (std::size_t k = 0; k < counts[p].size(); ++k)
            shares[p][k] = static_cast<double>(int64_t{counts[p][k]} * 1000 / total) * 0.1;
    }
    return shares;
}

bool everyPositionRanked(const PositionRankCounts& counts) {
    for (std::size_t p = 0; p < counts.size(); ++p)
        if (positionTotal(counts, p) == 0)
            return false;
    return true;
}

} // namespace

bool positionStatistics(const TabData& data, PositionStatistics& statistics) {
    if (!everyPositionRanked(data.allCounts) || !everyPositionRanked(data.roundCounts))
        return false;
    statistics.cumulative = sharesOf(data.allCounts);
    statistics.round = sharesOf(data.roundCounts);
    return true;
}

SpeakerPointFigures speakerPointFigures(std::vector<double> points) {
    SpeakerPointFigures figures;
    if (points.empty())
        return figures;
    const double sum = std::accumulate(points.begin(), points.end(), 0.0);
    // Rounds in tenths: 70, 71 and 73 give 2140 / 3 = 713.33, and the floor of 713.83 is 713, so
    // the average is 71.3.
    figures.average = std::floor(sum * 10 / static_cast<double>(points.size()) + 0.5) * 0.1;
    const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
    // Only the middle element is put in its sorted place. For 4 values that is index 2, the upper
    // of the two middle values.
    std::nth_element(points.begin(), middle, points.end());
    figures.median = *middle;
    return figures;
}

std::vector<int> requiredPositions(const TeamTabEntry& team, int rounds) {
    std::array<bool, 4> held{};
    const auto last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(rounds, 0)), team.roundPositions.size());
    // Positions outside 0..3, as in a round without a debate, mark nothing. For example, holding
    // only 0 and 2 leaves 2 and 4 required.
    for (std::size_t r = 0; r < last; ++r) {
        const int32_t position = team.roundPositions[r];
        if (position >= 0 && position < 4)
            held[static_cast<std::size_t>(position)] = true;
    }
    std::vector<int> required;
    for (int p = 0; p < 4; ++p)
        if (!held[static_cast<std::size_t>(p)])
            required.push_back(p + 1);
    return required;
}

} // namespace palavrine
