// The draw of later rounds: teams meet teams on the same rank points.
//
// Words used here: a "place" is an index into the standings; only the first N = debates x 4 places
// take part. A "run" is a stretch of places on equal rank points (within 0.001). A "bracket" is the
// set of places drawn together into whole debates: a core run, whole lower runs while they fit, and
// pull-ups chosen from the next run. Every bracket is seated position by position through the three
// strictness levels of the position bookkeeping, so that no team is left without a seat it may take.
#include "draw/power_pairing.h"

#include "draw/break_estimate.h"
#include "draw/draw_counts.h"
#include "draw/position_sets.h"
#include "model/draw_options.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace palavrine {
namespace {

constexpr double kBracketTolerance = 0.001;
constexpr double kEligibleTolerance = 0.0000001;
constexpr int kDebateTeamSize = 2;
constexpr int kBlocked = SetStatesInterface::kBlocked;

using LevelSets = std::array<PositionMask, kStrictnessLevels>;
using SetFlags = std::array<bool, 16>; // per entry of a level's sets: at most one per non-empty subset

class PairingDraw {
  public:
    PairingDraw(Tournament& tournament, RandomSource& random, const DrawOptions& options)
        : m_tournament(tournament), m_random(random), m_options(options), m_debateCount(options.debateCount),
          m_placeCount(options.debateCount * kPositions) {}

    void run();

  private:
    Team& teamAt(int place) { return m_tournament.team(place); }
    double pointsAt(int place) { return teamAt(place).rankPoints; }
    bool isUsed(int place) const { return m_used[static_cast<std::size_t>(place)] != 0; }
    int bracketSize() const { return static_cast<int>(m_bracket.size()); }
    int missingTeams() const { return (kPositions - bracketSize() % kPositions) % kPositions; }

    void buildVenueOrder();
    int drawBracket(int firstDebate);
    bool addToBracket(int place);
    int takeLowerRuns(int place);
    void choosePullupCandidates(int place, double top);
    std::vector<int> eligiblePlaces(int place, double threshold);
    int pullupLimit(const std::vector<int>& eligible, int missing);
    bool choosePullups(int count, const std::vector<int>& candidates);
    int pickPullup(const std::vector<int>& candidates, int start);
    void completeBracket();
    void seatBracket(int firstDebate);
    const std::vector<int>& seatingCandidates();
    void refineByLevel(int level);

    Tournament& m_tournament;
    RandomSource& m_random;
    const DrawOptions& m_options;
    const int m_debateCount;
    const int m_placeCount;

    std::vector<char> m_used;
    std::vector<int> m_venueOrder;
    std::vector<LevelSets> m_bookkeepingSets; // per place: count or recency rule, by allPositionsSeen
    std::vector<LevelSets> m_recencySets;     // per place: the rule pull-ups are chosen by
    std::vector<int> m_bracket;               // places, in the order they joined
    std::vector<int> m_candidates;            // for the position being filled
    std::vector<int> m_kept;
    std::array<SetStatesInterface, kStrictnessLevels> m_levels;
};

void PairingDraw::run() {
    m_used.assign(static_cast<std::size_t>(m_placeCount), 0);
    m_tournament.resetRound(true);
    m_tournament.createDebates(m_debateCount);

    m_tournament.allPositionsSeen = true;
    for (auto& team : m_tournament.teams) {
        team->pulledUp = false;
        if (positionsNotSeen(*team) > 0)
            m_tournament.allPositionsSeen = false;
    }
    m_bookkeepingSets.resize(static_cast<std::size_t>(m_placeCount));
    m_recencySets.resize(static_cast<std::size_t>(m_placeCount));
    for (int place = 0; place < m_placeCount; ++place) {
        const Team& team = teamAt(place);
        m_recencySets[static_cast<std::size_t>(place)] = allowedSets(team, false);
        m_bookkeepingSets[static_cast<std::size_t>(place)] =
            m_tournament.allPositionsSeen ? allowedSets(team, true)
                                          : m_recencySets[static_cast<std::size_t>(place)];
    }

    buildVenueOrder();

    int remaining = m_placeCount;
    while (remaining > 0) {
        const int taken = drawBracket(m_debateCount - remaining / kPositions);
        if (taken <= 0 || taken >= remaining)
            break;
        remaining -= taken;
    }
    updateBreakEstimate(m_tournament);
}

// Debate d gets the (m_venueOrder[d] + 1)-th selected venue: venues are spread at random.
void PairingDraw::buildVenueOrder() {
    std::vector<char> taken(static_cast<std::size_t>(m_debateCount), 0);
    m_venueOrder.assign(static_cast<std::size_t>(m_debateCount), 0);
    for (int d = 0; d < m_debateCount; ++d) {
        uint32_t venue;
        do {
            venue = m_random.Below(static_cast<uint32_t>(m_debateCount));
        } while (taken[venue]);
        taken[venue] = 1;
        m_venueOrder[static_cast<std::size_t>(d)] = static_cast<int>(venue);
        Debate& debate = m_tournament.debates[static_cast<std::size_t>(d)];
        debate.teamsPerDebate = kPositions;
        debate.teamSize = kDebateTeamSize;
    }
}

bool PairingDraw::addToBracket(int place) {
    if (isUsed(place))
        return false;
    m_bracket.push_back(place);
    m_used[static_cast<std::size_t>(place)] = 1;
    const LevelSets& sets = m_bookkeepingSets[static_cast<std::size_t>(place)];
    for (int level = 0; level < kStrictnessLevels; ++level)
        m_levels[static_cast<std::size_t>(level)].addTeam(place, sets[static_cast<std::size_t>(level)]);
    return true;
}

int PairingDraw::drawBracket(int firstDebate) {
    int place = 0;
    while (place < m_placeCount && isUsed(place))
        ++place;
    if (place >= m_placeCount)
        return 0;
    const double top = pointsAt(place);
    m_bracket.clear();
    for (SetStatesInterface& level : m_levels)
        level.prepare(m_placeCount - 1);

    // The core: every unused team on the top team's points (with brackets off, everybody left).
    for (; place < m_placeCount &&
           (!m_options.bracketsMode() || std::fabs(pointsAt(place) - top) < kBracketTolerance);
         ++place)
        addToBracket(place);

    place = takeLowerRuns(place);
    const bool anyLeft = std::any_of(m_used.begin(), m_used.end(), [](char used) { return used == 0; });
    if (missingTeams() > 0 || (m_options.rankTolerance() > 0 && anyLeft))
        choosePullupCandidates(place, top);
    completeBracket();

    const int size = bracketSize();
    seatBracket(firstDebate);
    return size;
}

// Adds whole runs below the core while each fits into the places still missing; returns the first
// place of the run that does not fit.
int PairingDraw::takeLowerRuns(int place) {
    while (missingTeams() > 0 && place < m_placeCount) {
        const double runPoints = pointsAt(place);
        int end = place;
        int available = 0;
        for (; end < m_placeCount &&
               (!m_options.bracketsMode() || std::fabs(pointsAt(end) - runPoints) < kBracketTolerance);
             ++end)
            if (!isUsed(end))
                ++available;
        if (missingTeams() < available)
            break;
        for (int q = place; q < end; ++q)
            if (addToBracket(q))
                teamAt(q).pulledUp = true;
        place = end;
    }
    return place;
}

std::vector<int> PairingDraw::eligiblePlaces(int place, double threshold) {
    std::vector<int> eligible;
    for (int q = place; q < m_placeCount && threshold - pointsAt(q) < kEligibleTolerance; ++q)
        if (!isUsed(q))
            eligible.push_back(q);
    return eligible;
}

// The smallest pull-up count such that enough eligible teams have been pulled up no more often.
int PairingDraw::pullupLimit(const std::vector<int>& eligible, int missing) {
    int limit = teamAt(eligible.front()).pullups;
    int largest = limit;
    for (int q : eligible) {
        limit = std::min(limit, teamAt(q).pullups);
        largest = std::max(largest, teamAt(q).pullups);
    }
    int found = 0;
    // Stops above the largest count: with fewer eligible teams than missing it would never end.
    while (found < missing && limit <= largest) {
        for (int q : eligible)
            if (teamAt(q).pullups == limit)
                ++found;
        ++limit;
    }
    return limit - 1;
}

void PairingDraw::choosePullupCandidates(int place, double top) {
    const int missing = missingTeams();
    const int tolerance = m_options.rankTolerance();
    double threshold = tolerance != 0 ? top - tolerance : (place < m_placeCount ? pointsAt(place) : top);
    bool furtherBlocks = tolerance > 0;
    // In tolerance mode the next run may lie below the tolerated points; the bracket must still fill
    // its last debate, so it takes its pull-ups from that run and no blocks beyond them.
    if (tolerance > 0 && missing > 0 && place < m_placeCount &&
        threshold - pointsAt(place) >= kEligibleTolerance) {
        threshold = pointsAt(place);
        furtherBlocks = false;
    }
    const std::vector<int> eligible = eligiblePlaces(place, threshold);
    if (eligible.empty())
        return;

    std::vector<int> candidates;
    if (m_options.optimizePullups && tolerance == 0) {
        const int limit = pullupLimit(eligible, missing);
        for (int q : eligible)
            if (teamAt(q).pullups <= limit)
                candidates.push_back(q);
    } else {
        candidates = eligible;
    }

    if (missing > 0)
        choosePullups(missing, candidates);
    if (!furtherBlocks)
        return;
    for (int spare = static_cast<int>(candidates.size()) - missing; spare >= kPositions; spare -= kPositions)
        if (!choosePullups(kPositions, candidates))
            break;
}

// The unused candidate whose recency set has the most slack, at the strictest level that has one with
// slack; otherwise the first unused candidate from the start.
int PairingDraw::pickPullup(const std::vector<int>& candidates, int start) {
    const int count = static_cast<int>(candidates.size());
    for (int level = kStrictnessLevels - 1; level >= 0; --level) {
        const SetStatesInterface& sets = m_levels[static_cast<std::size_t>(level)];
        int chosen = -1;
        int chosenSlack = 0;
        for (int i = 0; i < count; ++i) {
            const int place = candidates[static_cast<std::size_t>((start + i) % count)];
            if (isUsed(place))
                continue;
            const int slack =
                sets.slack(m_recencySets[static_cast<std::size_t>(place)][static_cast<std::size_t>(level)]);
            if (slack > 0 && (chosen < 0 || slack > chosenSlack)) {
                chosen = place;
                chosenSlack = slack;
            }
        }
        if (chosen >= 0)
            return chosen;
    }
    for (int i = 0; i < count; ++i) {
        const int place = candidates[static_cast<std::size_t>((start + i) % count)];
        if (!isUsed(place))
            return place;
    }
    return -1;
}

// Adds `count` pull-ups; reports whether any level still has marked sets afterwards.
bool PairingDraw::choosePullups(int count, const std::vector<int>& candidates) {
    const bool rounding = candidates.size() != static_cast<std::size_t>(kPositions);
    for (SetStatesInterface& level : m_levels)
        level.setRounding(rounding);
    const int start = m_options.randomWithinBrackets()
                          ? static_cast<int>(m_random.Below(static_cast<uint32_t>(candidates.size())))
                          : 0;
    for (int n = 0; n < count; ++n) {
        const int place = pickPullup(candidates, start);
        if (place < 0)
            break;
        addToBracket(place);
        teamAt(place).pulledUp = true;
    }
    bool marked = false;
    for (SetStatesInterface& level : m_levels) {
        level.computeStates(false);
        marked = marked || level.hasMarkedSets();
        level.setRounding(false);
    }
    return marked;
}

// Should the candidates run out (rank points just apart within the bracket tolerance can leave too few
// eligible), the next unused teams of the standings fill the last debate, so that nobody drawn is left
// without a seat.
void PairingDraw::completeBracket() {
    for (int place = 0; missingTeams() > 0 && place < m_placeCount; ++place)
        if (addToBracket(place))
            teamAt(place).pulledUp = true;
}

// Which sets of a level may take the position being filled: not blocked, and tight when the level has
// tight sets. With `keepOverloaded`, also the overloaded sets when nothing at the level is tight.
SetFlags admissibleSets(const SetStatesInterface& sets, bool keepOverloaded) {
    SetFlags admissible{};
    const bool overloadedOnly = keepOverloaded && sets.smallestState() >= 1 && sets.largestState() > kBlocked;
    for (std::size_t entry = 0; entry < sets.sets().size(); ++entry) {
        const int state = sets.stateOfSet(static_cast<int>(entry));
        admissible[entry] = (state < kBlocked && (!sets.hasMarkedSets() || state < 1)) ||
                            (state > kBlocked && overloadedOnly);
    }
    return admissible;
}

const std::vector<int>& PairingDraw::seatingCandidates() {
    const SetFlags loosest = admissibleSets(m_levels[0], false);
    m_candidates.clear();
    for (int place : m_bracket)
        if (loosest[static_cast<std::size_t>(m_levels[0].setEntryOf(place))])
            m_candidates.push_back(place);
    // Nobody may take the position (all held it last, say): it still has to be filled.
    if (m_candidates.empty())
        return m_bracket;
    if (m_levels[1].hasMarkedSets())
        refineByLevel(1);
    refineByLevel(2);
    return m_candidates;
}

// Narrows the candidates to those a stricter level admits, unless it admits none of them.
void PairingDraw::refineByLevel(int level) {
    const SetStatesInterface& sets = m_levels[static_cast<std::size_t>(level)];
    const SetFlags admissible = admissibleSets(sets, true);
    m_kept.clear();
    for (int place : m_candidates)
        if (admissible[static_cast<std::size_t>(sets.setEntryOf(place))])
            m_kept.push_back(place);
    if (!m_kept.empty())
        m_candidates.swap(m_kept);
}

void PairingDraw::seatBracket(int firstDebate) {
    const int debates = bracketSize() / kPositions;
    for (int d = firstDebate; d < firstDebate + debates && d < m_debateCount; ++d) {
        Debate& debate = m_tournament.debates[static_cast<std::size_t>(d)];
        for (int position = 0; position < kPositions; ++position) {
            for (SetStatesInterface& level : m_levels)
                level.computeStates(true);
            const std::vector<int>& candidates = seatingCandidates();
            const bool random = m_options.bracketsMode() && m_options.randomWithinBrackets();
            const int place = candidates[random ? m_random.Below(static_cast<uint32_t>(candidates.size()))
                                                : std::size_t{0}];
            m_bracket.erase(std::find(m_bracket.begin(), m_bracket.end(), place));
            for (SetStatesInterface& level : m_levels)
                level.removeTeam(place);
            Team& team = teamAt(place);
            debate.teams[static_cast<std::size_t>(position)] = &team;
            team.currentPosition = position;
        }
        if (VenueRef venue = m_tournament.nthSelectedVenue(m_venueOrder[static_cast<std::size_t>(d)])) {
            venue.venue->selected = true;
            venue.venue->debate = &debate;
            debate.venue = venue.venue;
        }
    }
}

} // namespace

bool drawPowerPairing(Tournament& tournament, RandomSource& random, const DrawOptions& options) {
    const int debateCount = options.debateCount;
    if (debateCount <= 0 || debateCount > kMaxVenues || debateCount * kPositions > tournament.teamCount())
        return false;
    if (selectedVenuesOf(tournament) < debateCount)
        return false;
    for (int place = 0; place < debateCount * kPositions; ++place)
        if (!tournament.team(place).active)
            return false;
    PairingDraw(tournament, random, options).run();
    return true;
}

} // namespace palavrine
