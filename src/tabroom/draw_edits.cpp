/*
 * Edits the current round's draw directly in the tournament: exchanging and replacing teams,
 * exchanging and replacing venues, and the recent-position rule that limits team exchanges. Each
 * edit checks its indices and conditions first and returns false without changing anything when
 * they fail, so callers can pass the user's places unchecked. Teams sit in each debate as pointers
 * in kPositions slots. Replacing a team keeps the active flag, currentPosition and activeTeamCount
 * in step. Replacing a venue keeps the venue's debate back-pointer and selected flag in step with
 * the debate's venue pointer.
 */
#include "tabroom/draw_edits.h"

#include "adjudication/accessible_seating.h"
#include "model/tournament.h"
#include "store/codepage.h"

#include <algorithm>

namespace palavrine {
namespace {

// Tolerance for comparing rank points as doubles when deciding whether a pull-up mark changes
// hands.
constexpr double kRankPointsSlack = 0.0001;

bool isSlot(const Tournament& tournament, TeamSlot slot) {
    return slot.debate >= 0 && slot.debate < tournament.debateCount() && slot.position >= 0 &&
           slot.position < kPositions;
}

// Returns a reference to the slot's pointer so callers can reseat it. Like its const overload, it
// does not check bounds, so callers check isSlot first.
Team*& teamAt(Tournament& tournament, TeamSlot slot) {
    return tournament.debates[static_cast<std::size_t>(slot.debate)]
        .teams[static_cast<std::size_t>(slot.position)];
}

const Team* teamAt(const Tournament& tournament, TeamSlot slot) {
    return tournament.debates[static_cast<std::size_t>(slot.debate)]
        .teams[static_cast<std::size_t>(slot.position)];
}

// A linear search of every slot of every debate, comparing addresses.
bool sitsInDraw(const Tournament& tournament, const Team* team) {
    return std::any_of(tournament.debates.begin(), tournament.debates.end(), [&](const Debate& debate) {
        return std::find(debate.teams.begin(), debate.teams.end(), team) != debate.teams.end();
    });
}

// Venues past kMaxVenues are never valid, whatever venueCount says.
bool isVenue(const Tournament& tournament, int venue) {
    return venue >= 0 && venue < std::min(tournament.venueCount, kMaxVenues);
}

} // namespace

// Walks the ring buffer backwards, stepping one slot before each read, so the first read is the
// slot just before historyHead. For example, a head of 0 reads slot kHistorySize - 1 first. At
// most kHistorySize - 1 entries are read whatever rounds says, and rounds of 0 or less yields
// false.
bool heldPositionRecently(const Team& team, int position, int rounds) {
    int slot = team.historyHead;
    for (int round = 0; round < rounds && round < kHistorySize - 1; ++round) {
        slot = (slot + kHistorySize - 1) % kHistorySize;
        const int32_t held = team.positionHistory[static_cast<std::size_t>(slot)];
        if (held == -1)
            break; // the start of the history
        if (held == position)
            return true;
    }
    return false;
}

// An empty result means allowed. Slots outside the draw, an empty slot or the same team on both
// sides are refused. The message names the position by the tournament's own position name,
// converted to UTF-8.
std::string teamExchangeRefusal(const Tournament& tournament, TeamSlot from, TeamSlot to) {
    if (tournament.wudcRules)
        return "teams cannot be exchanged under WUDC rules";
    const Team* dragged = isSlot(tournament, from) ? teamAt(tournament, from) : nullptr;
    const Team* target = isSlot(tournament, to) ? teamAt(tournament, to) : nullptr;
    if (dragged == nullptr || target == nullptr || dragged == target)
        return "the teams cannot be exchanged";
    // Each team would take the other's position: neither may have held it lately.
    for (const auto& [team, position] : {std::pair{dragged, to.position}, std::pair{target, from.position}})
        if (heldPositionRecently(*team, position, tournament.repeatless))
            return "'" + team->name.str() + "' debated as " +
                   utf8FromAnsi(tournament.positionNames[static_cast<std::size_t>(position)].view()) +
                   " within the last " + std::to_string(tournament.repeatless) + " rounds";
    return {};
}

bool canExchangeTeams(const Tournament& tournament, TeamSlot from, TeamSlot to) {
    return teamExchangeRefusal(tournament, from, to).empty();
}

// After the swap, first holds the team that came from `to` and now sits at from.position. A
// pull-up mark moves only between different debates, only when exactly one team has it, and only
// if the unmarked team's rank points are at most the marked one's plus the slack. For example,
// marked 6 and unmarked 5 swap marks; unmarked 7 keeps the mark where it was.
bool exchangeTeams(Tournament& tournament, TeamSlot from, TeamSlot to) {
    if (!canExchangeTeams(tournament, from, to))
        return false;
    Team*& first = teamAt(tournament, from);
    Team*& second = teamAt(tournament, to);
    std::swap(first, second);
    first->currentPosition = from.position;
    second->currentPosition = to.position;
    if (from.debate != to.debate && first->pulledUp != second->pulledUp) {
        const Team* marked = first->pulledUp ? first : second;
        const Team* unmarked = first->pulledUp ? second : first;
        if (unmarked->rankPoints <= marked->rankPoints + kRankPointsSlack)
            std::swap(first->pulledUp, second->pulledUp);
    }
    return true;
}

// The joining team must be inactive and in no slot. An outgoing team is made inactive, loses its
// position and pull-up mark, and leaves activeTeamCount; the count then rises again for the
// joining team, so replacing a filled place leaves it unchanged.
bool replaceTeam(Tournament& tournament, TeamSlot slot, int team) {
    if (!isSlot(tournament, slot) || team < 0 || team >= tournament.teamCount())
        return false;
    Team& joining = tournament.team(team);
    if (joining.active || sitsInDraw(tournament, &joining))
        return false;
    Team*& place = teamAt(tournament, slot);
    if (place != nullptr) {
        place->active = false;
        place->currentPosition = -1;
        place->pulledUp = false;
        --tournament.activeTeamCount;
    }
    place = &joining;
    joining.active = true;
    joining.currentPosition = slot.position;
    ++tournament.activeTeamCount;
    return true;
}

// The debates must be valid and different; the swap itself is done by exchangeDebateVenues.
bool exchangeVenues(Tournament& tournament, int first, int second) {
    if (first < 0 || second < 0 || first >= tournament.debateCount() || second >= tournament.debateCount() ||
        first == second)
        return false;
    exchangeDebateVenues(tournament.debates[static_cast<std::size_t>(first)],
                         tournament.debates[static_cast<std::size_t>(second)]);
    return true;
}

// A venue is free when no debate's venue pointer holds its address in the venues list.
bool isVenueFree(const Tournament& tournament, int venue) {
    if (!isVenue(tournament, venue))
        return false;
    const Venue* wanted = &tournament.venues[static_cast<std::size_t>(venue)];
    return std::none_of(tournament.debates.begin(), tournament.debates.end(),
                        [&](const Debate& debate) { return debate.venue == wanted; });
}

// The new venue must be free, so replacing a debate's venue with the same venue returns false. The
// old venue is released before the new one is tied to the debate in both directions.
bool replaceVenue(Tournament& tournament, int debate, int venue) {
    if (debate < 0 || debate >= tournament.debateCount() || !isVenueFree(tournament, venue))
        return false;
    Debate& hosting = tournament.debates[static_cast<std::size_t>(debate)];
    if (hosting.venue != nullptr) {
        hosting.venue->debate = nullptr;
        hosting.venue->selected = false;
    }
    hosting.venue = &tournament.venues[static_cast<std::size_t>(venue)];
    hosting.venue->debate = &hosting;
    hosting.venue->selected = true;
    return true;
}

} // namespace palavrine
