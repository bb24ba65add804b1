/*
 * Checks whether the active teams fit the selected venues, picks a seed, marks the venues to use
 * and draws a round. createDraw is the sequence that turns those marks and the draw options into
 * debates. It checks first, then pairs the teams, then allocates adjudicators, then seats special
 * needs. The venues' selected flags set by selectVenues are what both checkRound and createDraw
 * count.
 */
#include "tabroom/round_creation.h"

#include "adjudication/allocation.h"
#include "adjudication/accessible_seating.h"
#include "draw/bubble_pairing.h"
#include "draw/draw_counts.h"
#include "draw/power_pairing.h"
#include "draw/round_one_draw.h"
#include "draw/standings.h"
#include "model/prompter.h"
#include "model/tournament.h"

#include <algorithm>
#include <ctime>

namespace palavrine {

// The first failing rule decides. With 18 active teams, 18 % 4 leaves 2: uneven. With 16 teams (4
// full debates), 5 venues is too few teams; in round one 3 venues is too few venues; in a later
// round 3 is ready and only 12 teams debate. With no venues the last rule reports none selected.
RoundCheck checkRound(int activeTeams, int teamsPerDebate, int selectedVenues, int roundsDone) {
    // A tournament read from damaged files may carry no size of debate; every debate seats four.
    const int perDebate = teamsPerDebate > 0 ? teamsPerDebate : kPositions;
    if (activeTeams % perDebate != 0)
        return {false, kUnevenTeamsReport};
    const int fullDebates = activeTeams / perDebate;
    if (fullDebates < selectedVenues)
        return {false, kTooFewTeamsReport};
    if (roundsDone == 0 && selectedVenues < fullDebates)
        return {false, kTooFewVenuesReport};
    if (selectedVenues > 0)
        return {true, roundsDone > 0 ? kRoundReadyReport : kRoundOneReadyReport};
    return {false, kNoVenuesReport};
}

RoundCheck checkRound(const Tournament& tournament) {
    return checkRound(activeTeamsOf(tournament), tournament.teamsPerDebate, selectedVenuesOf(tournament),
                      tournament.roundsDone);
}

uint32_t clockSeed() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Days since 1970-01-01 of the local date (proleptic Gregorian calendar).
    const int64_t year = int64_t{local.tm_year} + 1900 - (local.tm_mon < 2 ? 1 : 0);
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t month = local.tm_mon < 2 ? local.tm_mon + 10 : local.tm_mon - 2;
    const int64_t dayOfYear = (153 * month + 2) / 5 + local.tm_mday - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = era * 146097 + dayOfEra - 719468;
    const int64_t seconds = days * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // The cast keeps the low 32 bits of the count of seconds.
    return static_cast<uint32_t>(seconds);
}

void selectVenues(Tournament& tournament, const std::vector<bool>& selected) {
    // Only venues below both venueCount and kMaxVenues are touched; entries of `selected` beyond
    // them are ignored.
    for (int index = 0; index < tournament.venueCount && index < kMaxVenues; ++index) {
        Venue& venue = tournament.venues[static_cast<std::size_t>(index)];
        venue.selected =
            static_cast<std::size_t>(index) < selected.size() && selected[static_cast<std::size_t>(index)];
        if (!venue.selected)
            venue.debate = nullptr;
    }
}

bool createDraw(Tournament& tournament, const DrawRequest& request, RandomSource& random,
                Prompter& prompter) {
    // The check runs before anything is written, so a refused draw leaves the tournament as it
    // was.
    const RoundCheck check = checkRound(tournament);
    if (!check.drawable) {
        prompter.tell(kAlertTitle, check.report);
        return false;
    }
    DrawOptions& options = tournament.drawOptions;
    // debateCount must be set before pairing, which draws that many debates.
    options.debateCount = selectedVenuesOf(tournament);
    SortTeams(tournament, true);
    if (tournament.roundsDone > 0) {
        if (!drawPowerPairing(tournament, random, options))
            return false;
        if (options.bubble)
            bubblePair(tournament, options.bubbleBreakSize());
    } else if (!drawRoundOne(tournament, random, options.debateCount, options.avoidLocalMatches)) {
        return false;
    }
    // The options store the avoidance, while the allocation takes its opposite, permission for
    // local adjudication.
    const bool allowLocalAdjudication = !options.avoidLocalAdjudication;
    if (request.allocateAdjudicators)
        request.allocateAdjudicators(tournament, allowLocalAdjudication);
    else
        allocateAdjudicators(tournament, allowLocalAdjudication, {}, random);
    if (tournament.drawOptions.seatSpecialNeeds)
        seatSpecialNeedsInVenues(tournament);
    return true;
}

} // namespace palavrine
