// The draw of the first round: no results exist, so teams are dealt into debates at random, the
// largest institutions first so that their teams are spread over as many debates as possible.
#include "draw/round_one_draw.h"

#include "draw/break_estimate.h"
#include "draw/draw_counts.h"
#include "draw/standings.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace palavrine {
namespace {

constexpr int kDebateTeamSize = 2;

// Institution names match without regard to the case of ASCII letters; other UTF-8 bytes must be
// equal.
std::string foldedInstitution(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

struct InstitutionGroup {
    std::vector<int> places; // in standings order
};

// Groups the first `placeCount` places, numbered in order of creation; without avoidance every team
// joins one group.
std::vector<InstitutionGroup> groupByInstitution(const Tournament& tournament, int placeCount,
                                                 bool avoidLocalMatches) {
    std::vector<InstitutionGroup> groups;
    std::unordered_map<std::string, std::size_t> groupOfName;
    for (int place = 0; place < placeCount; ++place) {
        const std::string key =
            avoidLocalMatches ? foldedInstitution(tournament.team(place).home[0].view()) : "";
        const auto [found, isNew] = groupOfName.try_emplace(key, groups.size());
        if (isNew)
            groups.emplace_back();
        groups[found->second].places.push_back(place);
    }
    return groups;
}

// The group with the most teams left, the earliest on equal counts; none when all are dealt.
InstitutionGroup* largestGroup(std::vector<InstitutionGroup>& groups) {
    InstitutionGroup* largest = nullptr;
    for (InstitutionGroup& group : groups)
        if (!group.places.empty() && (!largest || group.places.size() > largest->places.size()))
            largest = &group;
    return largest;
}

// For each debate, the places of the standings dealt to it, in the order dealt.
struct Dealing {
    std::vector<std::vector<int>> debates;
    int level = 0;

    void put(int debate, int place) { debates[static_cast<std::size_t>(debate)].push_back(place); }
    int fill(int debate) const { return static_cast<int>(debates[static_cast<std::size_t>(debate)].size()); }
};

void dealGroups(std::vector<InstitutionGroup>& groups, int debateCount, RandomSource& random,
                Dealing& dealing) {
    while (InstitutionGroup* group = largestGroup(groups)) {
        std::vector<int>& places = group->places;
        // A group larger than the field of debates gives one team to every debate at random.
        while (static_cast<int>(places.size()) > debateCount) {
            for (int debate = 0; debate < debateCount; ++debate) {
                const auto pick =
                    static_cast<std::ptrdiff_t>(random.Below(static_cast<uint32_t>(places.size())));
                dealing.put(debate, places[static_cast<std::size_t>(pick)]);
                places.erase(places.begin() + pick);
            }
            ++dealing.level;
        }
        int open = 0;
        for (int debate = 0; debate < debateCount; ++debate)
            if (dealing.fill(debate) == dealing.level)
                ++open;
        // The rest go, lowest in the standings first, to random debates still at the current level.
        while (!places.empty()) {
            int skip = static_cast<int>(random.Below(static_cast<uint32_t>(open)));
            int chosen = -1;
            for (int debate = 0; debate < debateCount; ++debate) {
                if (dealing.fill(debate) != dealing.level)
                    continue;
                if (skip-- == 0) {
                    chosen = debate;
                    break;
                }
            }
            if (chosen < 0)
                return; // cannot happen: a level always has an open debate while teams remain
            dealing.put(chosen, places.back());
            places.pop_back();
            if (open == 1) {
                ++dealing.level;
                open = debateCount;
            } else {
                --open;
            }
        }
    }
}

// Never leaves a place empty, should the dealing stop short.
void seatUndealt(const std::vector<InstitutionGroup>& groups, Dealing& dealing) {
    for (const InstitutionGroup& group : groups)
        for (int place : group.places)
            for (std::size_t debate = 0; debate < dealing.debates.size(); ++debate)
                if (dealing.fill(static_cast<int>(debate)) < kPositions) {
                    dealing.put(static_cast<int>(debate), place);
                    break;
                }
}

} // namespace

bool drawRoundOne(Tournament& tournament, RandomSource& random, int debateCount, bool avoidLocalMatches) {
    if (debateCount <= 0 || debateCount > kMaxVenues)
        return false;
    const int placeCount = debateCount * kPositions;
    if (activeTeamsOf(tournament) != placeCount || selectedVenuesOf(tournament) < debateCount)
        return false;

    tournament.resetRound(true);
    for (auto& team : tournament.teams)
        team->pulledUp = false;
    SortTeams(tournament, true);

    std::vector<InstitutionGroup> groups = groupByInstitution(tournament, placeCount, avoidLocalMatches);
    Dealing dealing;
    dealing.debates.resize(static_cast<std::size_t>(debateCount));
    dealGroups(groups, debateCount, random, dealing);
    seatUndealt(groups, dealing);

    // Refill the first places of the list debate by debate.
    std::vector<std::unique_ptr<Team>> dealt(static_cast<std::size_t>(placeCount));
    for (int place = 0; place < placeCount; ++place)
        dealt[static_cast<std::size_t>(place)] = std::move(tournament.teams[static_cast<std::size_t>(place)]);
    int target = 0;
    for (const std::vector<int>& debate : dealing.debates)
        for (int place : debate)
            tournament.teams[static_cast<std::size_t>(target++)] =
                std::move(dealt[static_cast<std::size_t>(place)]);

    tournament.createDebates(debateCount);
    for (int j = 0; j < debateCount; ++j) {
        Debate& debate = tournament.debates[static_cast<std::size_t>(j)];
        debate.teamsPerDebate = kPositions;
        debate.teamSize = kDebateTeamSize;
        for (int slot = 0; slot < kPositions; ++slot) {
            Team& team = tournament.team(j * kPositions + slot);
            uint32_t position;
            do {
                position = random.Below(kPositions);
            } while (debate.teams[position] != nullptr);
            debate.teams[position] = &team;
            team.currentPosition = static_cast<int32_t>(position);
        }
        if (VenueRef venue = tournament.nthSelectedVenue(j)) {
            venue.venue->selected = true;
            venue.venue->debate = &debate;
            debate.venue = venue.venue;
        }
    }
    updateBreakEstimate(tournament);
    return true;
}

} // namespace palavrine
