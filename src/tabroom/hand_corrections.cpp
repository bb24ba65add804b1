/*
 * Turns command-line hand corrections of the current round's draw into the draw editor's moves,
 * finding teams, adjudicators and venues by name first. Each function resolves its names, refuses
 * with the lookup's reason when one is not found, checks what the move needs (a debate to play in,
 * a conflict, an allowed exchange), and only after all checks calls the move. A caller reads the
 * outcome's reason, and for adjudicator moves its collision flag.
 */
#include "tabroom/hand_corrections.h"

#include "adjudication/panel_moves.h"
#include "model/tournament.h"
#include "tabroom/draw_edits.h"
#include "tabroom/round_lookup.h"

namespace palavrine {

namespace {

// Used when both names resolve to the same index, so the move would have nothing to exchange with.
CommandOutcome namedTwice(std::string_view name) {
    return CommandOutcome::refused("'" + std::string(name) + "' is named twice");
}

} // namespace

CommandOutcome exchangeTeamsNamed(Tournament& tournament, std::string_view first, std::string_view second) {
    std::string reason;
    const int firstTeam = findTeamNamed(tournament, first, reason);
    // The second name is looked up only when the first was found, so `reason` keeps the first
    // failure; -1 carries that refusal through the single test below.
    const int secondTeam = firstTeam < 0 ? -1 : findTeamNamed(tournament, second, reason);
    if (secondTeam < 0)
        return CommandOutcome::refused(reason);
    if (firstTeam == secondTeam)
        return namedTwice(first);
    const TeamSlot from = slotOfTeam(tournament, firstTeam);
    const TeamSlot to = slotOfTeam(tournament, secondTeam);
    // Both slots are checked in order, so when neither team debates, the refusal names the first
    // one.
    for (const auto& [slot, name] : {std::pair{from, first}, std::pair{to, second}})
        if (slot.debate < 0)
            return CommandOutcome::refused("'" + std::string(name) + "' does not debate in this round");
    reason = teamExchangeRefusal(tournament, from, to);
    // When exchangeTeams fails after an empty refusal text, the outcome is refused without a
    // reason.
    if (!reason.empty() || !exchangeTeams(tournament, from, to))
        return CommandOutcome::refused(reason);
    return CommandOutcome::success();
}

CommandOutcome moveAdjudicatorNamed(Tournament& tournament, std::string_view adjudicator,
                                    std::string_view venue, bool avoidCollisions) {
    std::string reason;
    const int judge = findAdjudicatorNamed(tournament, adjudicator, reason);
    // Same chaining as for teams: the venue is looked up only once the adjudicator was found,
    // keeping the first lookup's reason.
    const int place = judge < 0 ? -1 : findVenueNamed(tournament, venue, reason);
    if (place < 0)
        return CommandOutcome::refused(reason);
    const int debate = debateOfVenue(tournament, place);
    if (debate < 0)
        return CommandOutcome::refused("'" + std::string(venue) + "' hosts no debate of this round");
    // The refusal is marked as a collision so a caller can tell a conflict apart from a missing
    // name or venue.
    if (!canMoveAdjudicator(tournament, judge, debate, avoidCollisions)) {
        CommandOutcome outcome = CommandOutcome::refused(
            "'" + std::string(adjudicator) + "' is in conflict with a team in '" + std::string(venue) + "'");
        outcome.collision = true;
        return outcome;
    }
    moveAdjudicator(tournament, judge, debate);
    return CommandOutcome::success();
}

CommandOutcome exchangeVenuesNamed(Tournament& tournament, std::string_view first, std::string_view second) {
    std::string reason;
    const int firstVenue = findVenueNamed(tournament, first, reason);
    const int secondVenue = firstVenue < 0 ? -1 : findVenueNamed(tournament, second, reason);
    if (secondVenue < 0)
        return CommandOutcome::refused(reason);
    if (firstVenue == secondVenue)
        return namedTwice(first);
    const int firstDebate = debateOfVenue(tournament, firstVenue);
    const int secondDebate = debateOfVenue(tournament, secondVenue);
    // Four cases: both venues host debates, so they swap; only the first does, so its debate moves
    // into the second venue; only the second does, the mirror case; neither does, refused.
    if (firstDebate >= 0 && secondDebate >= 0)
        exchangeVenues(tournament, firstDebate, secondDebate);
    else if (firstDebate >= 0)
        replaceVenue(tournament, firstDebate, secondVenue);
    else if (secondDebate >= 0)
        replaceVenue(tournament, secondDebate, firstVenue);
    else
        return CommandOutcome::refused("neither '" + std::string(first) + "' nor '" + std::string(second) +
                                       "' hosts a debate of this round");
    return CommandOutcome::success();
}

} // namespace palavrine
