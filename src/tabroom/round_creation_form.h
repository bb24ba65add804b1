#pragma once

#include "model/draw_options.h"
#include "tabroom/round_creation.h"

#include <string>
#include <string_view>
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
inline constexpr const char* kSpecialNeedsVenuesCaption =
    "Seat special-needs teams and adjudicators in special-needs venues";
inline constexpr const char* kKnockoutCaption = "Make this round a knockout round";
inline constexpr const char* kStatusGroup = " Status report ";
inline constexpr const char* kDebatingTeamsLabel = "Debating/active teams: best";
inline constexpr const char* kCommentLabel = "Comment:";
inline constexpr const char* kReportMark = ">";
inline constexpr int kRankToleranceMinimum = 1;
inline constexpr int kRankToleranceMaximum = 20;
inline constexpr int kBubblePositionMaximum = 4;

// A check box of the dialog as shown.
struct CheckControl {
    bool enabled = true;
    bool checked = false;
};

// The round creation dialog's controls as data: what each shows of the tournament's draw options
// (`tournament.drawOptions`, and the round's knockout mark) under the rules of the round, and the
// effects of each user action, which write those options at once. The window shows this state and
// forwards the actions. The options live in the tournament, so the choices carry over from one opening
// to the next; the form itself keeps only the venue list and what the controls show.
struct RoundCreationForm {
    std::string branchName = "main"; // ANSI code page
    std::vector<std::string> venueItems;
    std::vector<bool> venueSelected;

    // Shown, as of the last refresh.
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

    // Opening: sorts the standings, applies the rules of the round (first or later, WUDC or not),
    // lists every venue with none selected, and refreshes.
    void prepare(Tournament& tournament);
    // Counts, what every control shows and the check of teams against venues. A box that the rules
    // turn off shows unchecked; only "Powerpair on speaks within brackets" also loses its choice, so
    // returning to PreserveBrackets shows the stored pull-up preference again.
    void refresh(Tournament& tournament);

    // Any check box of the dialog by its name (see drawSwitches): what it shows, and a click on it,
    // which is ignored while the box is disabled.
    CheckControl check(const Tournament& tournament, std::string_view control) const;
    void setCheck(Tournament& tournament, std::string_view control, bool checked);

    // User actions; each refreshes where the dialog does.
    void setVenueSelected(Tournament& tournament, int index, bool selected);
    void setVenuesSelected(Tournament& tournament, const std::vector<bool>& selected);
    // Ignored when that choice is disabled.
    void choose(Tournament& tournament, PairingChoice newChoice);
    // The next draw gives positions in the bracket by speaker points (checked) or at random.
    void setPowerInBrackets(Tournament& tournament, bool checked);
    // The tournament's pull-up preference, while PreserveBrackets is available.
    void setOptimizePullups(Tournament& tournament, bool checked);
    void setRankTolerance(Tournament& tournament, int value);
    void setBubble(Tournament& tournament, bool checked);
    void setBubblePosition(Tournament& tournament, int position);
    // The round's knockout mark.
    void setKnockout(Tournament& tournament, bool checked);
    void setAvoidLocalMatches(Tournament& tournament, bool checked);
    void setLocalAdjudication(Tournament& tournament, bool checked);

    // OK: marks the chosen venues and makes the draw from the tournament's draw options (createDraw,
    // which refuses with the report when the check fails). `allocate` is handed to the draw request.
    bool createDraw(Tournament& tournament, RandomSource& random, Prompter& prompter,
                    const std::function<void(Tournament&, bool)>& allocate = {}) const;
};

} // namespace palavrine
