/*
 * Holds the tournament's teams, adjudicators, venues and current round, with the calls that add,
 * find, remove and reset them. Teams and adjudicators are held through unique_ptr, so a Team* or
 * Adjudicator* handed out here stays valid while the lists grow or are reordered, until that entry
 * is removed or cleared. Venues sit in fixed slots, of which only the first venueCount count.
 * resetRound drops the debates together with the adjudicator, team and venue state tied to them,
 * and resetTournament runs it as part of its reset. The four adjudicator orders rewrite classOrder
 * with a stable exchange sort over adjudicator indices.
 */
#include "model/tournament.h"

#include <algorithm>

namespace palavrine {

namespace {

// createDebates accepts at most one debate per venue slot.
constexpr int kMaxDebates = kMaxVenues;

// Exchange passes over neighbours until none is made: equal keys keep their stored order.
template <typename Before>
void bubbleOrder(std::array<int32_t, kMaxAdjudicators>& order, int count, Before before) {
    // The order restarts from 0 to count-1 on every call, so ties keep the stored adjudicator
    // order and not the result of an earlier sort.
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Full passes repeat until one makes no exchange; every comparison passed in is strict, so
    // equal keys never swap and the sort stays stable.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < count; ++i) {
            auto& a = order[static_cast<std::size_t>(i)];
            auto& b = order[static_cast<std::size_t>(i + 1)];
            if (before(b, a)) {
                std::swap(a, b);
                exchanged = true;
            }
        }
    }
}

} // namespace

// A new tournament starts with the same four position names that resetTournament restores.
Tournament::Tournament() {
    setDefaultPositionNames();
}

void resetTournament(Tournament& tournament) {
    tournament.fileName.clear();
    tournament.name.clear();
    tournament.teamSize = 2;
    tournament.activeTeamCount = 0;
    tournament.teamsPerDebate = kPositions;
    tournament.knockout = false;
    tournament.repeatless = 0;
    tournament.roundsDone = 0;
    tournament.venueCount = 0;
    tournament.adjudAttribs = false;
    tournament.venuesLoaded = true;
    tournament.teamsLoaded = true;
    tournament.adjudicatorsLoaded = true;
    tournament.debatesLoaded = true;
    tournament.isLatestRound = true;
    tournament.unreadFile.clear();
    tournament.writerLock.reset();
    tournament.readWithoutLock = false;
    tournament.allPositionsSeen = false;
    // resetRound(false) also deselects every venue; with venueCount at 0 the old venue names stay
    // in their slots but fall outside every loop bounded by venueCount.
    tournament.resetRound(false);
    tournament.clearTeams();
    tournament.clearAdjudicators();
    // Meetings belong to the tournament that was open; ids of the next one start over and would collide.
    tournament.meetings.clear();
    tournament.setDefaultPositionNames();
    tournament.branch.assignBytes("main");
    tournament.parent.assignBytes("main");
}

void Tournament::setDefaultPositionNames() {
    positionNames[0].assignBytes("Opening Government");
    positionNames[1].assignBytes("Opening Opposition");
    positionNames[2].assignBytes("Closing Government");
    positionNames[3].assignBytes("Closing Opposition");
}

// ---------------------------------------------------------------- teams

Team* Tournament::appendBlankTeam() {
    // Returns nullptr once kMaxTeams teams exist, so callers must check the result before using
    // it.
    if (teamCount() >= kMaxTeams)
        return nullptr;
    auto team = std::make_unique<Team>();
    // teamSize is clamped to 0..kMaxTeamSize, so a teamSize of 7 gives four members and one of -1
    // gives none.
    team->members.resize(static_cast<std::size_t>(std::clamp(teamSize, 0, kMaxTeamSize)));
    teams.push_back(std::move(team));
    return teams.back().get();
}

Team* Tournament::addTeam(std::string_view teamName, std::string_view firstMember,
                          std::string_view secondMember) {
    Team* team = appendBlankTeam();
    if (!team)
        return nullptr;
    // The counter is read and then advanced: with nextTeamId at 5 the team gets ident 5 and the
    // counter becomes 6.
    team->ident = nextTeamId++;
    team->name.assignUtf8(teamName);
    // A member name that does not fit is refused whole and stays empty, unlike the team name,
    // which is cut at a character boundary.
    if (team->members.size() > 0)
        team->members[0].name.assignIfFits(firstMember);
    if (team->members.size() > 1)
        team->members[1].name.assignIfFits(secondMember);
    // A new team is active by default, so it is counted here.
    ++activeTeamCount;
    return team;
}

void Tournament::removeTeamAt(int index) {
    if (index < 0 || index >= teamCount())
        return;
    // Only an active team lowers activeTeamCount, so the count tracks the active teams in the
    // list.
    if (team(index).active)
        --activeTeamCount;
    teams.erase(teams.begin() + index);
}

Team* Tournament::findTeam(int32_t ident) {
    for (auto& team : teams)
        if (team->ident == ident)
            return team.get();
    return nullptr;
}

int Tournament::teamIndex(int32_t ident) const {
    for (int i = 0; i < teamCount(); ++i)
        if (team(i).ident == ident)
            return i;
    return -1;
}

// index is left at the match, or at teamCount() when nothing matches; the stored name may have
// been cut, so an uncut long name never matches.
Team* Tournament::findTeamByName(std::string_view teamName, int& index) {
    for (index = 0; index < teamCount(); ++index)
        if (team(index).name == teamName)
            return &team(index);
    return nullptr;
}

void Tournament::clearTeams() {
    teams.clear();
}

// Gives 0 when there are no teams or when no ident is above 0.
int32_t Tournament::largestTeamId() const {
    int32_t largest = 0;
    for (const auto& team : teams)
        largest = std::max(largest, team->ident);
    return largest;
}

// ---------------------------------------------------------------- adjudicators

Adjudicator* Tournament::appendBlankAdjudicator() {
    if (adjudicatorCount() >= kMaxAdjudicators)
        return nullptr;
    adjudicators.push_back(std::make_unique<Adjudicator>());
    return adjudicators.back().get();
}

Adjudicator* Tournament::addAdjudicator() {
    Adjudicator* adjudicator = appendBlankAdjudicator();
    // A failed append leaves nextAdjudicatorId unchanged.
    if (adjudicator)
        adjudicator->id = nextAdjudicatorId++;
    return adjudicator;
}

// Removes the first adjudicator with that id; the ones behind it move down one index.
bool Tournament::removeAdjudicator(int32_t id) {
    auto found = std::find_if(adjudicators.begin(), adjudicators.end(),
                              [id](const auto& adjudicator) { return adjudicator->id == id; });
    if (found == adjudicators.end())
        return false;
    adjudicators.erase(found);
    return true;
}

Adjudicator* Tournament::findAdjudicator(int32_t id) {
    for (auto& adjudicator : adjudicators)
        if (adjudicator->id == id)
            return adjudicator.get();
    return nullptr;
}

Adjudicator* Tournament::findAdjudicatorByName(std::string_view adjudicatorName, int& index) {
    for (index = 0; index < adjudicatorCount(); ++index)
        if (adjudicator(index).name == adjudicatorName)
            return &adjudicator(index);
    return nullptr;
}

void Tournament::clearAdjudicators() {
    adjudicators.clear();
}

int32_t Tournament::largestAdjudicatorId() const {
    int32_t largest = 0;
    for (const auto& adjudicator : adjudicators)
        largest = std::max(largest, adjudicator->id);
    return largest;
}

// ---------------------------------------------------------------- venues

bool Tournament::setVenue(int index, std::string_view venueName, bool specialNeeds) {
    // Any slot below kMaxVenues is accepted, even past venueCount: with venueCount 3, setting slot
    // 5 makes venueCount 6 and also counts slots 3 and 4 as they are.
    if (index < 0 || index >= kMaxVenues)
        return false;
    Venue& venue = venues[static_cast<std::size_t>(index)];
    // A longer name leaves the old one.
    if (venueName.size() <= static_cast<std::size_t>(kVenueNameLimit))
        venue.name.assignBytes(venueName);
    // Before any round the id is the slot index. After that, a slot past venueCount takes
    // nextVenueId, while an existing slot keeps its id; for example, with venueCount 4 and
    // nextVenueId 4, slot 4 gets id 4 and the counter becomes 5.
    if (roundsDone == 0)
        venue.id = index;
    else if (index >= venueCount)
        venue.id = nextVenueId;
    venue.specialNeeds = specialNeeds;
    venueCount = std::max(venueCount, index + 1);
    nextVenueId = std::max(nextVenueId, venue.id + 1);
    return true;
}

// Only the first venueCount slots are searched; a default VenueRef comes back when none has the
// id.
VenueRef Tournament::findVenue(int32_t id) {
    for (int i = 0; i < venueCount; ++i)
        if (venues[static_cast<std::size_t>(i)].id == id)
            return {&venues[static_cast<std::size_t>(i)], i};
    return {};
}

// n counts selected venues from 0 in table order: with slots 0 and 2 selected, n = 1 gives slot 2,
// because n only goes down on selected slots.
VenueRef Tournament::nthSelectedVenue(int n) {
    for (int i = 0; i < venueCount; ++i) {
        Venue& venue = venues[static_cast<std::size_t>(i)];
        if (venue.selected && n-- == 0)
            return {&venue, i};
    }
    return {};
}

int32_t Tournament::largestVenueId() const {
    int32_t largest = 0;
    for (int i = 0; i < venueCount; ++i)
        largest = std::max(largest, venues[static_cast<std::size_t>(i)].id);
    return largest;
}

// ---------------------------------------------------------------- the current round

bool Tournament::createDebates(int count) {
    // The old debates go first, so a refused count still leaves no debates and hasDebates false.
    debates.clear();
    hasDebates = false;
    if (count < 0 || count > kMaxDebates)
        return false;
    debates.resize(static_cast<std::size_t>(count));
    hasDebates = true;
    return true;
}

void Tournament::resetRound(bool keepVenues) {
    debates.clear();
    hasDebates = false;
    motion.clear();
    breakpointEstimate = -1;
    relevantDebates = -1;
    // Assignments, panel positions and team positions all refer to the debates just dropped, so
    // they are cleared with them.
    for (auto& adjudicator : adjudicators) {
        adjudicator->assignedDebate = nullptr;
        adjudicator->panelPosition = -1;
    }
    for (auto& team : teams)
        team->currentPosition = -1;
    for (auto& venue : venues) {
        // The debates are gone, so no venue may keep pointing at one; the draw sets them again.
        venue.debate = nullptr;
        if (!keepVenues)
            venue.selected = false;
    }
}

// ---------------------------------------------------------------- orders over the adjudicators

void Tournament::sortOrderByPanel() {
    // Unplaced adjudicators, with panelPosition -1, sort ahead of positions 0 and up.
    bubbleOrder(classOrder, adjudicatorCount(), [this](int32_t a, int32_t b) {
        return adjudicator(a).panelPosition < adjudicator(b).panelPosition;
    });
}

void Tournament::sortOrderByVenue() {
    // Adjudicators without a debate, or whose debate has no venue, sort last.
    auto venueKey = [this](int32_t index) -> int64_t {
        const Debate* debate = adjudicator(index).assignedDebate;
        if (!debate || !debate->venue)
            return INT64_MAX;
        return debate->venue->id;
    };
    // Ties on the venue fall back to panelPosition, so each venue's panel comes out in panel
    // order.
    bubbleOrder(classOrder, adjudicatorCount(), [&](int32_t a, int32_t b) {
        if (venueKey(a) != venueKey(b))
            return venueKey(a) < venueKey(b);
        return adjudicator(a).panelPosition < adjudicator(b).panelPosition;
    });
}

void Tournament::sortOrderByClass() {
    // The highest class comes first.
    bubbleOrder(classOrder, adjudicatorCount(), [this](int32_t a, int32_t b) {
        return adjudicator(a).adjudicatorClass > adjudicator(b).adjudicatorClass;
    });
}

void Tournament::sortOrderByName() {
    // Names compare byte by byte, so uppercase sorts before lowercase and any multibyte UTF-8
    // letter sorts after every ASCII one.
    bubbleOrder(classOrder, adjudicatorCount(), [this](int32_t a, int32_t b) {
        return adjudicator(a).name.view() < adjudicator(b).name.view();
    });
}

// ---------------------------------------------------------------- meetings and paths

int32_t Tournament::meetingCount(int32_t teamIdent, int32_t adjudicatorId) const {
    // A pair that never met has no entry and counts 0; find looks it up without inserting one.
    auto found = meetings.find({teamIdent, adjudicatorId});
    return found == meetings.end() ? 0 : found->second;
}

void Tournament::addMeeting(int32_t teamIdent, int32_t adjudicatorId) {
    // operator[] creates a missing pair at 0, so the first meeting stores 1.
    ++meetings[{teamIdent, adjudicatorId}];
}

// Only a leading '/' marks a path as absolute; any other path, an empty one included, is joined to
// folder as is, so "/t/" and "teams.txt" give "/t/teams.txt".
std::string Tournament::resolve(std::string_view relativePath) const {
    if (!relativePath.empty() && relativePath.front() == '/')
        return std::string(relativePath);
    return folder + std::string(relativePath);
}

// folder is stripped only as a plain text prefix: with folder "/t/", "/t/x" gives "x", while a
// path outside folder, or any path when folder is empty, comes back whole.
std::string Tournament::relativePath(std::string_view path) const {
    if (!folder.empty() && path.starts_with(folder))
        path.remove_prefix(folder.size());
    return std::string(path);
}

} // namespace palavrine
