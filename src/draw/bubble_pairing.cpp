// Bubble pairing. The estimate asks, for each team in turn, whether it could still break if it won this
// round and every other debate went as badly as possible for it: each debate hands out 3, 2, 1 and 0,
// every amount going to the team it lifts least past the team in question. A team that would then
// finish above the break's last place is still in contention, and the threshold falls to its points.
//
// Terms: "drawn" is the draw as the power pairing left it, "arrangement" the draw being reworked;
// "points" are rank points truncated to whole numbers.
#include "draw/bubble_pairing.h"

#include "model/tournament.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace palavrine {
namespace {

constexpr int kWinPoints = 3;
// Rank points never come near this; it only keeps damaged values from overflowing the sums.
constexpr double kPointsLimit = 1 << 24;

int32_t truncatedPoints(double rankPoints) {
    if (!(rankPoints > 0))
        return 0;
    return static_cast<int32_t>(std::min(rankPoints, kPointsLimit));
}

int32_t roundedPoints(double rankPoints) {
    return truncatedPoints(std::floor(rankPoints + 0.5));
}

// Whether the team at `place` would finish above the last place of a break of `breakSize` when it wins
// its debate and every other amount goes to the team it helps least.
bool canBreakByWinning(const std::vector<int32_t>& points, int place, int breakSize,
                       std::vector<int32_t>& totals) {
    const int debates = static_cast<int>(points.size()) / kPositions;
    const int32_t target = points[static_cast<std::size_t>(place)] + kWinPoints;
    totals.clear();
    for (int debate = 0; debate < debates; ++debate) {
        std::array<bool, kPositions> decided{};
        int amount = kWinPoints;
        if (place / kPositions == debate) {
            decided[static_cast<std::size_t>(place % kPositions)] = true;
            --amount;
        }
        for (; amount >= 0; --amount) {
            int lowest = -1;
            int highest = -1;
            int32_t lowestGap = 0;
            int32_t highestGap = 0;
            for (int position = 0; position < kPositions; ++position) {
                if (decided[static_cast<std::size_t>(position)])
                    continue;
                const int32_t gap =
                    points[static_cast<std::size_t>(debate * kPositions + position)] + amount - target;
                if (lowest < 0 || gap < lowestGap) {
                    lowest = position;
                    lowestGap = gap;
                }
                if (highest < 0 || gap > highestGap) {
                    highest = position;
                    highestGap = gap;
                }
            }
            // When every team ends above the one in question anyway, the amount goes where it matters least.
            const int chosen = lowestGap > 0 ? highest : lowest;
            decided[static_cast<std::size_t>(chosen)] = true;
            totals.push_back(points[static_cast<std::size_t>(debate * kPositions + chosen)] + amount);
        }
    }
    // Counting the totals from the highest down, the break's last place is the breakSize-th of them; with
    // fewer teams than that, everybody breaks.
    if (totals.size() < static_cast<std::size_t>(breakSize))
        return true;
    const auto last = totals.begin() + (breakSize - 1);
    std::nth_element(totals.begin(), last, totals.end(), std::greater<>());
    return target > *last;
}

// Number of debates from the top down to the last one holding a team with at least `threshold` points.
int debatesReaching(const std::vector<int32_t>& points, int32_t threshold) {
    for (int place = static_cast<int>(points.size()) - 1; place >= 0; --place)
        if (points[static_cast<std::size_t>(place)] >= threshold)
            return place / kPositions + 1;
    return 0;
}

// Deals the first 4 x `debates` drawn teams over the first `debates` debates of the arrangement, a
// quarter at a time, shifting by one debate whenever a quarter ends on a whole debate; each team keeps
// its position and the teams of one debate are spread over different debates.
void redeal(const std::vector<Team*>& drawn, std::vector<Team*>& arrangement, int debates) {
    if (debates == 0)
        return;
    int offset = 0;
    for (int quarter = 0; quarter < kPositions; ++quarter) {
        for (int step = 0; step < debates; ++step) {
            const int dealt = quarter * debates + step;
            const int debate = (step + offset) % debates;
            arrangement[static_cast<std::size_t>(debate * kPositions + dealt % kPositions)] =
                drawn[static_cast<std::size_t>(dealt)];
        }
        if ((quarter + 1) * debates % kPositions == 0)
            ++offset;
    }
}

} // namespace

bool bubblePair(Tournament& tournament, int breakSize) {
    if (!tournament.isDrawn() || tournament.debates.empty() || breakSize < 1)
        return false;
    std::vector<Team*> drawn;
    drawn.reserve(tournament.debates.size() * kPositions);
    for (const Debate& debate : tournament.debates)
        for (Team* team : debate.teams) {
            if (team == nullptr)
                return false;
            drawn.push_back(team);
        }

    double highest = 0;
    for (const auto& team : tournament.teams)
        highest = std::max(highest, team->rankPoints);
    const int32_t topPoints = roundedPoints(highest);

    std::vector<Team*> arrangement = drawn;
    std::vector<int32_t> points(drawn.size());
    std::vector<int32_t> totals;
    totals.reserve(drawn.size());
    int32_t estimate = -1;
    int relevant = 0;
    for (;;) {
        for (std::size_t place = 0; place < arrangement.size(); ++place)
            points[place] = truncatedPoints(arrangement[place]->rankPoints);
        int32_t threshold = topPoints;
        for (int place = 0; place < static_cast<int>(points.size()); ++place)
            if (points[static_cast<std::size_t>(place)] < threshold &&
                canBreakByWinning(points, place, breakSize, totals))
                threshold = points[static_cast<std::size_t>(place)];
        // The re-deal changed who meets whom; another pass only pays while it lowers the estimate.
        if (estimate >= 0 && threshold + kWinPoints >= estimate)
            break;
        estimate = threshold + kWinPoints;
        relevant = debatesReaching(points, threshold);
        redeal(drawn, arrangement, relevant);
    }

    for (std::size_t debate = 0; debate < tournament.debates.size(); ++debate)
        for (int position = 0; position < kPositions; ++position) {
            Team* team = arrangement[debate * kPositions + static_cast<std::size_t>(position)];
            tournament.debates[debate].teams[static_cast<std::size_t>(position)] = team;
            team->currentPosition = position;
        }
    tournament.breakpointEstimate = estimate;
    tournament.relevantDebates = relevant;
    return true;
}

} // namespace palavrine
