// Orders and places of the team and speaker tabs.
#include "results/team_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace palavrine {
namespace {

// Rank points are doubles. Differences smaller than this count as equal, both when ordering and
// when deciding ties.
constexpr double kScoreTolerance = 0.00000001;

TeamScore scoreOf(const TeamTabEntry& team) {
    return TeamScore{team.totalRankPoints, team.totalSpeakerPoints};
}

int32_t speakerTotal(const TabData& data, const SpeakerRef& ref) {
    return data.teams[static_cast<std::size_t>(ref.team)]
        .speakerTotals[static_cast<std::size_t>(ref.speaker)];
}

// Competition ranking over an ordered list: entry i shares the place of entry i-1 when tied with it.
template <typename Tied> std::vector<int> competitionPlaces(std::size_t count, Tied tiedWithPrevious) {
    // Scores 10, 8, 8 and 5 give places 1, 2, 2 and 4. Entry 2 copies the place of entry 1, and
    // entry 3 takes its own index plus one.
    std::vector<int> places(count);
    for (std::size_t i = 0; i < count; ++i)
        places[i] = (i > 0 && tiedWithPrevious(i)) ? places[i - 1] : static_cast<int>(i) + 1;
    return places;
}

} // namespace

bool TeamCmp::operator()(const TeamScore& a, const TeamScore& b) const {
    // A lead of at least the tolerance decides. Within the tolerance the rank points count as
    // level and the speaker points decide, so two equal scores compare false both ways, which the
    // multimap needs.
    if (a.rankPoints - b.rankPoints >= kScoreTolerance)
        return true;
    return std::fabs(a.rankPoints - b.rankPoints) < kScoreTolerance && a.speakerPoints > b.speakerPoints;
}

bool sharesTeamPlace(const TeamScore& a, const TeamScore& b) {
    // Uses the same level test as TeamCmp, so entries share a place exactly when neither of them
    // comes first in the comparator.
    return std::fabs(a.rankPoints - b.rankPoints) < kScoreTolerance && a.speakerPoints == b.speakerPoints;
}

std::vector<int> teamTabOrder(const TabData& data) {
    // A multimap inserts an equal key after those already present, so ties keep team-list order.
    std::multimap<TeamScore, int, TeamCmp> tab;
    for (std::size_t t = 0; t < data.teams.size(); ++t)
        tab.emplace(scoreOf(data.teams[t]), static_cast<int>(t));
    std::vector<int> order;
    order.reserve(tab.size());
    for (const auto& [score, index] : tab)
        order.push_back(index);
    return order;
}

std::vector<int> teamTabPlaces(const TabData& data, const std::vector<int>& order) {
    return competitionPlaces(order.size(), [&](std::size_t i) {
        return sharesTeamPlace(scoreOf(data.teams[static_cast<std::size_t>(order[i - 1])]),
                               scoreOf(data.teams[static_cast<std::size_t>(order[i])]));
    });
}

std::vector<SpeakerRef> speakerTabOrder(const TabData& data) {
    std::vector<SpeakerRef> order;
    for (std::size_t t = 0; t < data.teams.size(); ++t)
        for (std::size_t m = 0; m < data.teams[t].speakerTotals.size(); ++m)
            order.push_back(SpeakerRef{static_cast<int>(t), static_cast<int>(m)});
    // stable_sort keeps the build order among equal totals: team-list order, then speaker order
    // within a team.
    std::stable_sort(order.begin(), order.end(), [&](const SpeakerRef& a, const SpeakerRef& b) {
        return speakerTotal(data, a) > speakerTotal(data, b);
    });
    return order;
}

std::vector<int> speakerTabPlaces(const TabData& data, const std::vector<SpeakerRef>& order) {
    return competitionPlaces(order.size(), [&](std::size_t i) {
        return speakerTotal(data, order[i - 1]) == speakerTotal(data, order[i]);
    });
}

int scoringRounds(const TeamTabEntry& team, int speaker, int rounds) {
    const auto& points = team.speakerRoundPoints[static_cast<std::size_t>(speaker)];
    // The number of rounds is clamped to 0..the vector's size. A count beyond the recorded rounds
    // takes them all, and a negative count takes none.
    const auto last = points.begin() + std::clamp<std::ptrdiff_t>(rounds, 0, std::ssize(points));
    return static_cast<int>(std::count_if(points.begin(), last, [](int32_t p) { return p > 0; }));
}

std::string formatSpeakerAverage(int32_t total, int scoringRoundCount, std::string_view separator) {
    // Whole numbers throughout: a double quotient such as 6 / 5 = 1.19999... would lose a hundredth
    // when its decimals are cut off.
    const int64_t divisor = scoringRoundCount > 0 ? scoringRoundCount : 1;
    // Integer division cuts toward zero. A total of 367 over 5 rounds gives 36700 / 5 = 7340,
    // shown as 73 and 40. A total of -7 over 2 rounds gives -350, shown as -3 and 50.
    const int64_t hundredths = static_cast<int64_t>(total) * 100 / divisor;
    const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    char digits[32];
    // The sign and the whole part are printed from the magnitude, so the remainder below stays
    // within 0..99 and prints as two digits.
    std::snprintf(digits, sizeof digits, "%s%lld", hundredths < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 100));
    char decimals[8];
    std::snprintf(decimals, sizeof decimals, "%02lld", static_cast<long long>(magnitude % 100));
    return std::string(digits) + std::string(separator) + decimals;
}

} // namespace palavrine
