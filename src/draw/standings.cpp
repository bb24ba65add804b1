// The standings: the list of teams ordered for the draw, the tabs and the break estimate.
//
// The order is kept by an exchange sort over neighbours rather than std::stable_sort: the rank points
// are compared with a tolerance, so "comes before" is not transitive (6.0, 6.00008 and 6.00016 can
// each be level with the next and still ahead of one another). A library sort needs a strict weak
// ordering and would give a different, possibly inconsistent order on such lists; the neighbour
// passes give one defined order for every input and keep equal teams where they were.
#include "draw/standings.h"

#include "model/tournament.h"

#include <cmath>
#include <utility>

namespace palavrine {
namespace {

constexpr double kOrderTolerance = 0.0001;
constexpr double kBracketTolerance = 0.001;

// Whether `below` must move above its neighbour `above`.
bool mustExchange(const Team& above, const Team& below, bool competitorsFirst) {
    if (competitorsFirst && above.active != below.active)
        return below.active;
    const double difference = above.rankPoints - below.rankPoints;
    if (difference < -kOrderTolerance)
        return true;
    return std::fabs(difference) < kOrderTolerance && above.speakerPoints < below.speakerPoints;
}

} // namespace

void SortTeams(Tournament& tournament, bool competitorsFirst) {
    auto& teams = tournament.teams;
    if (teams.size() < 2)
        return;
    // The passes stop once nothing moves, which has never taken more than one pass per team; the bound
    // only guards against a cycle that the tolerance might allow, so that no list can hang the program.
    const std::size_t passLimit = 2 * teams.size() + 2;
    for (std::size_t pass = 0; pass < passLimit; ++pass) {
        bool exchanged = false;
        for (std::size_t i = 0; i + 1 < teams.size(); ++i) {
            if (mustExchange(*teams[i], *teams[i + 1], competitorsFirst)) {
                std::swap(teams[i], teams[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged)
            return;
    }
}

bool sameBracket(const Team& a, const Team& b) {
    return std::fabs(a.rankPoints - b.rankPoints) < kBracketTolerance;
}

} // namespace palavrine
