#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;
class RandomSource;

// Reports of the round creation dialog's check of teams against venues, first failing rule first.
inline constexpr const char* kUnevenTeamsReport = "Please activate/deactivate teams for 'full' debates.";
inline constexpr const char* kTooFewTeamsReport = "Too few teams for selected debates.";
inline constexpr const char* kTooFewVenuesReport = "Not enough venues selected.";
inline constexpr const char* kRoundReadyReport = "ok.";
inline constexpr const char* kRoundOneReadyReport = "Shuffling teams in round 1.";
inline constexpr const char* kNoVenuesReport = "No venues selected.";

// "Create/edit round" on a round that is drawn already.
inline constexpr const char* kExistingDebatesQuestion =
    "Previously created debates exist. What would you like to do?";
inline constexpr const char* kCreateNewDebates = "Create new debates";
inline constexpr const char* kEditExistingDebates = "Edit existing debates";
// The progress window shown while a round is drawn.
inline constexpr const char* kPleaseWait = "Please wait..";

// Whether a round can be drawn with `selectedVenues` debates, and the report the dialog shows. The
// first round seats every active team, so it needs exactly one venue per four of them; later rounds may
// use fewer venues, and then only the best teams of the standings debate.
struct RoundCheck {
    bool drawable = false; // the dialog's OK button
    const char* report = kNoVenuesReport;
};
RoundCheck checkRound(int activeTeams, int teamsPerDebate, int selectedVenues, int roundsDone);
// The same for the tournament as it stands, counting the venues marked selected and the teams marked
// active (the teams the draw seats; reading a round's debates may have changed them since the count
// the main window shows was taken).
RoundCheck checkRound(const Tournament& tournament);

// The seed of a draw made without a given one: the current local date and time, as seconds since
// 1 January 1970 read as if the local time were universal time.
uint32_t clockSeed();

// Marks the venues of the table selected as `selected` says (missing entries: not selected); a venue
// that is not selected no longer hosts a debate.
void selectVenues(Tournament& tournament, const std::vector<bool>& selected);

// How the draw reaches the allocation, for a caller that shows its progress.
struct DrawRequest {
    // Runs in place of the plain adjudicator allocation after the teams are drawn, e.g. to show its
    // progress; unset, the allocation runs without reports, drawing from the draw's random source.
    std::function<void(Tournament&, bool allowLocalAdjudication)> allocateAdjudicators;
};

// "Create draw" without a window. The caller has marked the venues to use (selectVenues) and set
// `tournament.drawOptions`, except `debateCount`, which becomes the number of selected venues. Checks
// the teams against the venues as the dialog does and, when that fails, tells why ("Palavrine Alert",
// the dialog's report) and changes nothing. Otherwise replaces the round's draw: round one at random,
// later rounds by power pairing, then bubble pairing when the options ask for it, then the allocation
// and, when they ask for it, special-needs teams and adjudicators moved into special-needs venues.
// False when nothing was drawn.
[[nodiscard]] bool createDraw(Tournament& tournament, const DrawRequest& request, RandomSource& random,
                              Prompter& prompter);

} // namespace palavrine
