#include "tabroom/round_creation_form.h"

#include "draw/draw_counts.h"
#include "draw/standings.h"
#include "model/tournament.h"
#include "store/venues_file.h"

#include <algorithm>

namespace palavrine {

void RoundCreationForm::prepare(Tournament& tournament) {
    branchName = tournament.branch.str();
    SortTeams(tournament, true);
    const bool wudc = tournament.wudcRules;
    if (tournament.roundsDone > 0) {
        preserveBracketsEnabled = true;
        avoidLocalMatches = {false, false};
        if (wudc) {
            choice = PairingChoice::PreserveBrackets;
            // The rules allow no power pairing inside brackets, whatever an earlier opening chose.
            powerInBrackets.checked = false;
        }
        const bool preserving = choice == PairingChoice::PreserveBrackets;
        powerInBrackets.enabled = preserving && !wudc;
        optimizePullups.enabled = preserving;
        optimizePullups.checked = preserving && tournament.optimizePullups;
        toleranceEnabled = !wudc;
        positionedEnabled = !wudc;
        rankToleranceEnabled = toleranceEnabled && choice == PairingChoice::Tolerance;
        bubble.enabled = true;
        bubbleCountEnabled = true;
        knockout.enabled = true;
    } else {
        avoidLocalMatches = {!wudc, false};
        preserveBracketsEnabled = false;
        powerInBrackets = {false, false};
        optimizePullups = {false, false};
        toleranceEnabled = false;
        positionedEnabled = false;
        rankToleranceEnabled = false;
        bubble.enabled = false;
        bubbleCountEnabled = false;
        knockout.enabled = false;
    }
    venueItems.clear();
    for (int index = 0; index < tournament.venueCount && index < kMaxVenues; ++index) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(index)];
        venueItems.push_back((venue.specialNeeds ? std::string(kSpecialNeedsMark) : "") + venue.name.str());
    }
    venueSelected.assign(venueItems.size(), false);
    knockout.checked = tournament.knockout;
    refresh(tournament);
}

void RoundCreationForm::refresh(const Tournament& tournament) {
    const int selected = static_cast<int>(std::count(venueSelected.begin(), venueSelected.end(), true));
    const int perDebate = tournament.teamsPerDebate > 0 ? tournament.teamsPerDebate : kPositions;
    const int activeTeams = activeTeamsOf(tournament);
    debatingTeams = std::to_string(selected * perDebate) + " of " + std::to_string(activeTeams);
    rankToleranceEnabled = toleranceEnabled && choice == PairingChoice::Tolerance;
    if (choice == PairingChoice::PreserveBrackets && preserveBracketsEnabled) {
        powerInBrackets.enabled = !tournament.wudcRules;
        optimizePullups = {true, tournament.optimizePullups};
    } else {
        powerInBrackets = {false, false};
        optimizePullups = {false, false};
    }
    const RoundCheck check =
        checkRound(activeTeams, tournament.teamsPerDebate, selected, tournament.roundsDone);
    okEnabled = check.drawable;
    statusReport = check.report;
}

void RoundCreationForm::setVenueSelected(const Tournament& tournament, int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(venueSelected.size()))
        return;
    venueSelected[static_cast<std::size_t>(index)] = selected;
    refresh(tournament);
}

void RoundCreationForm::setVenuesSelected(const Tournament& tournament, const std::vector<bool>& selected) {
    for (std::size_t index = 0; index < venueSelected.size(); ++index)
        venueSelected[index] = index < selected.size() && selected[index];
    refresh(tournament);
}

void RoundCreationForm::choose(const Tournament& tournament, PairingChoice newChoice) {
    const bool enabled = newChoice == PairingChoice::PreserveBrackets ? preserveBracketsEnabled
                         : newChoice == PairingChoice::Tolerance      ? toleranceEnabled
                                                                      : positionedEnabled;
    if (!enabled)
        return;
    choice = newChoice;
    refresh(tournament);
}

void RoundCreationForm::setPowerInBrackets(Tournament& tournament, bool checked) {
    if (!powerInBrackets.enabled)
        return;
    powerInBrackets.checked = checked;
    tournament.drawOptions.randomWithinBrackets = !checked;
    refresh(tournament);
}

void RoundCreationForm::setOptimizePullups(Tournament& tournament, bool checked) {
    if (!optimizePullups.enabled)
        return;
    optimizePullups.checked = checked;
    if (preserveBracketsEnabled)
        tournament.optimizePullups = checked;
    refresh(tournament);
}

void RoundCreationForm::setRankTolerance(const Tournament& tournament, int value) {
    rankTolerance = std::clamp(value, kRankToleranceMinimum, kRankToleranceMaximum);
    refresh(tournament);
}

void RoundCreationForm::setBubble(bool checked) {
    bubble.checked = checked;
    bubbleCountEnabled = checked;
}

void RoundCreationForm::setBubblePosition(int position) {
    bubblePosition = std::clamp(position, 0, kBubblePositionMaximum);
}

void RoundCreationForm::setKnockout(Tournament& tournament, bool checked) {
    knockout.checked = checked;
    tournament.knockout = checked;
}

DrawRequest RoundCreationForm::drawRequest(const Tournament& tournament) const {
    DrawRequest request;
    request.avoidLocalMatches = avoidLocalMatches.checked;
    request.allowLocalAdjudication = !localAdjudication.checked;
    if (tournament.roundsDone > 0 && bubble.checked)
        request.bubbleBreakSize = bubbleBreakSize();
    return request;
}

bool RoundCreationForm::createDraw(Tournament& tournament, RandomSource& random, Prompter& prompter,
                                   const std::function<void(Tournament&, bool)>& allocate) const {
    selectVenues(tournament, venueSelected);
    DrawOptions& options = tournament.drawOptions;
    options.bracketsMode = choice != PairingChoice::Positioned;
    options.randomWithinBrackets = !powerInBrackets.checked;
    options.rankTolerance = choice == PairingChoice::PreserveBrackets ? 0 : rankTolerance;
    tournament.rankTolerance = rankTolerance;
    if (tournament.roundsDone > 0)
        options.optimizePullups = optimizePullups.checked;
    DrawRequest request = drawRequest(tournament);
    request.allocateAdjudicators = allocate;
    return palavrine::createDraw(tournament, request, random, prompter);
}

} // namespace palavrine
