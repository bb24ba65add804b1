/*
 * Holds the state of the round creation dialog on top of the tournament's draw options. prepare
 * builds the venue list and resets the options an opening resets, then refresh recomputes every
 * shown value, enabled flag and the OK state from the tournament. Each setter writes the option or
 * venue mark and calls refresh, so the form always mirrors the options. An option whose rule is
 * turned off ignores changes. createDraw copies the venue marks into the tournament and hands over
 * to the free createDraw.
 */
#include "tabroom/round_creation_form.h"

#include "draw/draw_counts.h"
#include "draw/standings.h"
#include "model/tournament.h"
#include "store/venues_file.h"
#include "tabroom/draw_option_table.h"

#include <algorithm>

namespace palavrine {

namespace {

// A control is on when its rule is not turned off.
bool isOn(const Tournament& tournament, std::string_view control) {
    return optionOff(tournament, controlRule(control)) == OptionOff::No;
}

} // namespace

void RoundCreationForm::prepare(Tournament& tournament) {
    branchName = tournament.branch.str();
    SortTeams(tournament, true);
    DrawOptions& options = tournament.drawOptions;
    options.avoidLocalMatches = false; // unchecked on every opening
    // Round one takes no power pairing, so the WUDC forcing applies only to later rounds.
    if (tournament.roundsDone > 0 && tournament.wudcRules) {
        // The rules allow only bracket-preserving pairing, whatever an earlier opening chose.
        options.pairing = PairingChoice::PreserveBrackets;
        options.powerInBrackets = false;
    }
    // The bubble count is only editable after round one; setBubble changes it afterwards, refresh
    // never does.
    bubbleCountEnabled = tournament.roundsDone > 0;
    venueItems.clear();
    for (int index = 0; index < tournament.venueCount && index < kMaxVenues; ++index) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(index)];
        // Special-needs venues are listed with kSpecialNeedsMark before the name; items keep the
        // venues' order, so an item's index is its venue index.
        venueItems.push_back((venue.specialNeeds ? std::string(kSpecialNeedsMark) : "") + venue.name.str());
    }
    // Every opening starts with no venue selected; this must happen before refresh, which counts
    // these marks.
    venueSelected.assign(venueItems.size(), false);
    refresh(tournament);
}

void RoundCreationForm::refresh(Tournament& tournament) {
    const int selected = static_cast<int>(std::count(venueSelected.begin(), venueSelected.end(), true));
    const int perDebate = tournament.teamsPerDebate > 0 ? tournament.teamsPerDebate : kPositions;
    const int activeTeams = activeTeamsOf(tournament);
    // Seats against active teams: 3 venues, 4 per debate and 14 active teams read "12 of 14".
    debatingTeams = std::to_string(selected * perDebate) + " of " + std::to_string(activeTeams);

    // Switches of the Clear kind lose their check while their rule is off, and this writes to the
    // tournament's options, not only the form.
    for (const DrawSwitch& box : drawSwitches())
        if (box.whileOff == DrawSwitch::WhileOff::Clear && optionOff(tournament, box.rule) != OptionOff::No)
            box.setChecked(tournament, false);
    const DrawOptions& options = tournament.drawOptions;
    choice = options.pairing;
    preserveBracketsEnabled = isOn(tournament, pairingControl(PairingChoice::PreserveBrackets));
    toleranceEnabled = isOn(tournament, pairingControl(PairingChoice::Tolerance));
    positionedEnabled = isOn(tournament, pairingControl(PairingChoice::Positioned));
    // The tolerance field is enabled only while tolerance pairing is both allowed and chosen.
    rankToleranceEnabled = toleranceEnabled && choice == PairingChoice::Tolerance;
    rankTolerance = options.tolerance;
    powerInBrackets = check(tournament, "PowerInBrackets");
    optimizePullups = check(tournament, "OptimizePullups");
    bubble = check(tournament, "BubbleBox");
    bubblePosition = options.bubblePosition;
    avoidLocalMatches = check(tournament, "AvoidLocalMatches");
    localAdjudication = check(tournament, "LocalAdjudicationBox");
    knockout = check(tournament, "KnockoutBox");

    // The raw teamsPerDebate is passed; checkRound falls back to four itself.
    const RoundCheck roundCheck =
        checkRound(activeTeams, tournament.teamsPerDebate, selected, tournament.roundsDone);
    okEnabled = roundCheck.drawable;
    statusReport = roundCheck.report;
}

// An unknown control is disabled and unchecked. The first value is whether the rule is on; the
// second shows the stored check only while the rule is on or the switch keeps its check, so a
// Clear switch under an off rule reads unchecked.
CheckControl RoundCreationForm::check(const Tournament& tournament, std::string_view control) const {
    const DrawSwitch* box = findDrawSwitch(control);
    if (box == nullptr)
        return {false, false};
    const bool on = optionOff(tournament, box->rule) == OptionOff::No;
    const bool shown = on || box->whileOff == DrawSwitch::WhileOff::Keep;
    return {on, shown && box->checked(tournament)};
}

void RoundCreationForm::setCheck(Tournament& tournament, std::string_view control, bool checked) {
    const DrawSwitch* box = findDrawSwitch(control);
    // Unknown controls and controls whose rule is off are left untouched, and the form is not
    // refreshed.
    if (box == nullptr || optionOff(tournament, box->rule) != OptionOff::No)
        return;
    box->setChecked(tournament, checked);
    refresh(tournament);
}

void RoundCreationForm::setVenueSelected(Tournament& tournament, int index, bool selected) {
    // An index outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(venueSelected.size()))
        return;
    venueSelected[static_cast<std::size_t>(index)] = selected;
    refresh(tournament);
}

void RoundCreationForm::setVenuesSelected(Tournament& tournament, const std::vector<bool>& selected) {
    // Entries missing from `selected` become unselected; extra entries are ignored.
    for (std::size_t index = 0; index < venueSelected.size(); ++index)
        venueSelected[index] = index < selected.size() && selected[index];
    refresh(tournament);
}

void RoundCreationForm::choose(Tournament& tournament, PairingChoice newChoice) {
    // A pairing whose control is turned off is ignored and the earlier choice stays.
    if (!isOn(tournament, pairingControl(newChoice)))
        return;
    tournament.drawOptions.pairing = newChoice;
    refresh(tournament);
}

void RoundCreationForm::setPowerInBrackets(Tournament& tournament, bool checked) {
    setCheck(tournament, "PowerInBrackets", checked);
}

void RoundCreationForm::setOptimizePullups(Tournament& tournament, bool checked) {
    setCheck(tournament, "OptimizePullups", checked);
}

void RoundCreationForm::setRankTolerance(Tournament& tournament, int value) {
    // Out-of-range values are pulled to the nearest end of the allowed range rather than refused.
    tournament.drawOptions.tolerance = std::clamp(value, kRankToleranceMinimum, kRankToleranceMaximum);
    refresh(tournament);
}

void RoundCreationForm::setBubble(Tournament& tournament, bool checked) {
    setCheck(tournament, "BubbleBox", checked);
    bubbleCountEnabled = checked;
}

void RoundCreationForm::setBubblePosition(Tournament& tournament, int position) {
    // Positions are clamped to 0..kBubblePositionMaximum.
    tournament.drawOptions.bubblePosition = std::clamp(position, 0, kBubblePositionMaximum);
    refresh(tournament);
}

void RoundCreationForm::setKnockout(Tournament& tournament, bool checked) {
    setCheck(tournament, "KnockoutBox", checked);
}

void RoundCreationForm::setAvoidLocalMatches(Tournament& tournament, bool checked) {
    setCheck(tournament, "AvoidLocalMatches", checked);
}

void RoundCreationForm::setLocalAdjudication(Tournament& tournament, bool checked) {
    setCheck(tournament, "LocalAdjudicationBox", checked);
}

bool RoundCreationForm::createDraw(Tournament& tournament, RandomSource& random, Prompter& prompter,
                                   const std::function<void(Tournament&, bool)>& allocate) const {
    // The tournament's venue marks only follow the form here, just before drawing.
    selectVenues(tournament, venueSelected);
    DrawRequest request;
    request.allocateAdjudicators = allocate;
    // The qualifier reaches the free function, which this member of the same name would otherwise
    // hide; an empty `allocate` leaves the plain allocation in charge.
    return palavrine::createDraw(tournament, request, random, prompter);
}

} // namespace palavrine
