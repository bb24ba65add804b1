#pragma once

#include "tabroom/round_creation.h"

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;
class RandomSource;

// Texts of the "Round creation" dialog.
inline constexpr const char* kRoundCreationCaption = "Round creation";
inline constexpr const char* kVenueSelectLabel =
    "Select venues for this round and indicate pairing preferences: "
    "(hold <Ctrl> or <Shift> to select multiple venues)";
inline constexpr const char* kPowerpairingItem = "Powerpairing";
inline constexpr const char* kAvoidRematchesItem = "Avoid rematches";
inline constexpr const char* kPowerpairingGroup = " Powerpairing options ";
inline constexpr const char* kPreserveBracketsCaption =
    "Preserve ranking 'brackets', only pull up teams to fill debates";
inline constexpr const char* kPowerInBracketsCaption = "Powerpair on speaks within brackets ";
inline constexpr const char* kOptimizePullupsCaption = "Minimize repeated pullups of teams";
inline constexpr const char* kToleranceCaption = "Tolerate differences of up to";
inline constexpr const char* kToleranceUnitCaption = "ranking points when it";
inline constexpr const char* kToleranceReasonCaption =
    "helps avoid positions on which a team has recently debated";
inline constexpr const char* kPositionedCaption =
    "Make avoiding recent positions take absolute priority over";
inline constexpr const char* kPositionedEndCaption = "powerparing";
inline constexpr const char* kBubbleCaption = "Bubble-pair, preparing for a break of";
inline constexpr const char* kBubbleUnitCaption = "teams";
inline constexpr const char* kGeneralGroup = " General options ";
inline constexpr const char* kAvoidLocalMatchesCaption = "Avoid same-institution meetings of teams";
inline constexpr const char* kLocalAdjudicationCaption = "Avoid same-institution adjudication";
inline constexpr const char* kKnockoutCaption = "Make this round a knockout round";
inline constexpr const char* kStatusGroup = " Status report ";
inline constexpr const char* kDebatingTeamsLabel = "Debating/active teams: best";
inline constexpr const char* kCommentLabel = "Comment:";
inline constexpr const char* kReportMark = ">";
inline constexpr int kRankToleranceMinimum = 1;
inline constexpr int kRankToleranceMaximum = 20;
inline constexpr int kBubblePositionMaximum = 4;

// The three ways of pairing later rounds; the dialog's radio buttons.
enum class PairingChoice {
    PreserveBrackets, // brackets of equal rank points, pull-ups only to fill debates
    Tolerance,        // brackets may take teams up to rankTolerance points below for position balance
    Positioned,       // one bracket: position balance before rank points
};

// A check box of the dialog.
struct CheckControl {
    bool enabled = true;
    bool checked = false;
};

// The round creation dialog's controls as data, with its enabling rules and the effects of each user
// action; the window shows this state and forwards the actions. The object lives as long as the dialog:
// the pairing choice, the power pairing box, the bubble box, the numbers and the adjudication box carry
// over from one opening to the next.
struct RoundCreationForm {
    std::string branchName = "main"; // ANSI code page
    std::vector<std::string> venueItems;
    std::vector<bool> venueSelected;

    PairingChoice choice = PairingChoice::PreserveBrackets;
    bool preserveBracketsEnabled = true;
    bool toleranceEnabled = true;  // ToleranceMode and its captions
    bool positionedEnabled = true; // PositionedMode and its captions
    bool rankToleranceEnabled = false;
    int rankTolerance = 2;
    CheckControl powerInBrackets;
    CheckControl optimizePullups;
    CheckControl bubble;
    bool bubbleCountEnabled = true;
    int bubblePosition = 2; // the break prepared for is 4 << bubblePosition teams
    CheckControl avoidLocalMatches;
    CheckControl localAdjudication{true, true};
    CheckControl knockout;

    std::string debatingTeams = "0 of 0";
    const char* statusReport = kRoundReadyReport;
    bool okEnabled = true;

    int bubbleBreakSize() const { return 4 << bubblePosition; }
    std::string bubbleCountText() const { return std::to_string(bubbleBreakSize()); }

    // Opening: sorts the standings, sets the rules of the round (first or later, WUDC or not), lists
    // every venue with none selected, and refreshes.
    void prepare(Tournament& tournament);
    // Counts, enabling of the pairing boxes and the check of teams against venues. Never changes the
    // tournament: returning to PreserveBrackets shows the stored pull-up preference again.
    void refresh(const Tournament& tournament);

    // User actions; each refreshes where the dialog does.
    void setVenueSelected(const Tournament& tournament, int index, bool selected);
    void setVenuesSelected(const Tournament& tournament, const std::vector<bool>& selected);
    // Ignored when that choice is disabled.
    void choose(const Tournament& tournament, PairingChoice newChoice);
    // Immediate: the next draw gives positions in the bracket by speaker points (checked) or at random.
    void setPowerInBrackets(Tournament& tournament, bool checked);
    // Immediate while PreserveBrackets is available: the tournament's pull-up preference.
    void setOptimizePullups(Tournament& tournament, bool checked);
    void setRankTolerance(const Tournament& tournament, int value);
    void setBubble(bool checked);
    void setBubblePosition(int position);
    // Immediate: the round's knockout mark.
    void setKnockout(Tournament& tournament, bool checked);
    void setLocalAdjudication(bool checked) { localAdjudication.checked = checked; }

    // OK: marks the chosen venues, stores the options in the tournament and makes the draw (createDraw,
    // which refuses with the report when the check fails). `allocate` is handed to the draw request.
    bool createDraw(Tournament& tournament, RandomSource& random, Prompter& prompter,
                    const std::function<void(Tournament&, bool)>& allocate = {}) const;
    // The request the options make, for callers that draw themselves.
    DrawRequest drawRequest(const Tournament& tournament) const;
};

} // namespace palavrine
