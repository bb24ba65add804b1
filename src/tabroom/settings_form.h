#pragma once

#include "model/records.h"
#include "tabroom/name_rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// Texts of the "Tournament settings" dialog.
inline constexpr const char* kSettingsCaption = "Tournament settings";
inline constexpr const char* kWudcRulesCaption = "Apply strict WUDC-compatible settings for all options";
inline constexpr const char* kSpecialNeedsCaption = "'special needs' venue";
inline constexpr const char* kSelectedNameLabel = "Selected name:";
inline constexpr const char* kAddVenueCaption = "Add venue";
inline constexpr const char* kRemoveVenueCaption = "Remove venue";
inline constexpr const char* kDeleteLaterRoundsCaption = "Delete all rounds after this one";
inline constexpr const char* kIncludingCurrentDebatesCaption = ".. including this round's debates";
inline constexpr const char* kSettingsNotes =
    "1. No manual team exchanges in computer-drawn rounds allowed\n"
    "2. Fully random draw in round 1, bracket-preserving power pairing\n"
    "afterwards, with no option to powerpair inside brackets ";
inline constexpr const char* kUnnamedVenue = "unnamed";

// A venue as the dialog lists it.
struct VenueLine {
    std::string name; // ANSI code page, no control characters, at most kVenueNameLimit bytes
    bool specialNeeds = false;
};

// "3. Hall B" or "3. [SN] Hall B": the line of the venue at 1-based `place`.
std::string venueLineText(int place, const VenueLine& venue);
// Reads such a line back; false when it does not start with a number and ". ".
bool parseVenueLine(std::string_view line, VenueLine& venue);
// A venue written as "Hall B" or "[SN] Hall B".
VenueLine parseVenueText(std::string_view text);
// A typed or pasted name as the table can hold it: control characters (CR, LF, tab ...) removed,
// cut to kVenueNameLimit bytes.
std::string cleanVenueName(std::string_view name);
// The tournament name without control characters, which would break the settings file's lines.
std::string cleanTournamentName(std::string_view name);

// The dialog's state, filled from the tournament and applied to it on OK; the window mirrors it and
// forwards the user's actions. The enabled rules depend on the round as it was when filled.
class SettingsForm {
  public:
    explicit SettingsForm(const Tournament& tournament) { fill(tournament); }
    // Fills every field from the tournament again (on opening, and after later rounds were deleted);
    // no venue is selected afterwards.
    void fill(const Tournament& tournament);

    std::string name;
    bool wudcRules = true;
    bool wudcEnabled() const { return roundsDone_ == 0; }
    // "Current position:" text: roundsDone " rounds completed (" branch " branch)".
    const std::string& positionText() const { return positionText_; }

    const std::vector<VenueLine>& venues() const { return venues_; }
    std::vector<std::string> lines() const;
    // -1 when no line is selected.
    int selected() const { return selected_; }
    // Text of the "Selected name:" input and state of the "'special needs' venue" box.
    std::string selectedName() const;
    bool selectedSpecial() const;

    bool nameInputEnabled() const { return selected_ >= 0; }
    bool addVenueEnabled() const;
    bool removeVenueEnabled() const;
    // What OK refuses: a blank tournament name first, then the first venue whose name is blank (-1
    // when every venue has a name).
    bool nameIsBlank() const;
    int blankVenue() const;

    void select(int index);
    // Rewrite the selected line at once; the name is cleaned first. Ignored without a selection.
    void setSelectedName(std::string_view text);
    void setSelectedSpecial(bool specialNeeds);
    // Appends "unnamed" (not special) and selects it; false when adding is not allowed.
    bool addVenue();
    // Removes the selected line and selects the one before it (or the first); false when not allowed.
    bool removeVenue();
    // Enter in the venue name field: on the last line adds a venue (when allowed); then selects the
    // next line. False when nothing changed.
    bool venueNameEnter();

    // OK: refuses a name the rules refuse (tournamentNameProblem, venueNameProblem) with a message
    // ("Palavrine Alert"), returning false so the dialog stays open; otherwise stores the name, the WUDC
    // box (while it is enabled) and every venue through setVenue.
    bool apply(Tournament& tournament, Prompter& prompter) const;

  private:
    std::vector<VenueLine> venues_;
    std::string positionText_;
    int selected_ = -1;
    int roundsDone_ = 0;
    bool drawn_ = false;
    bool latestRound_ = true;
};

// "Venues + Settings" after OK: writes the settings file and the current round's venues file as one
// journaled change, and when the round is drawn its ballots and overview (publishRoundDocuments). A
// failed write of a data file asks Retry/Cancel naming the file; Cancel gives false, every file as it
// was. Refused (told) when the round may not be written (requireWritableRound).
bool saveVenuesAndSettings(Tournament& tournament, Prompter& prompter);

} // namespace palavrine
