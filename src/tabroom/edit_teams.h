#pragma once

#include "tabroom/command_outcome.h"

#include <functional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
struct RepublishReport;
class Prompter;

inline constexpr const char* kEditTeamsCaution =
    "Caution - you are about to edit team data from a round in which they have already debated. Maybe you "
    "actually want to create a new branch first? Select OK to edit the teams.";
inline constexpr const char* kRoundOverviewsUpdatedMessage =
    "Round overviews have been updated. Note that this applies only to\nthe automatically created .html "
    "files, not to manually created ones.";

enum class EditTeamsOutcome {
    Declined,  // the caution question was answered Cancel; nothing happened
    Cancelled, // the editor was cancelled; the round was loaded again from its files
    NotSaved,  // the teams file could not be written and the user gave up; the round was loaded again
    Saved,     // the teams file and what depends on it were written
};

// "Teams" / "Edit teams": when the round's debates file exists, the caution question first; then
// `editor` (the team editor, true for OK). Cancelled, the round is loaded again; confirmed, the teams
// file of the current round is written (Retry/Cancel on failure), the standings sorted, "Teams
// overview.html" and "Institutions and People.html" rewritten, the round's ballots and overview when
// it is drawn, and the later rounds' pages (countLaterRounds, with "Round overviews have been
// updated..." when there are any). `report` learns how the later rounds' pages went.
EditTeamsOutcome editTeams(Tournament& tournament, Prompter& prompter, const std::function<bool()>& editor,
                           RepublishReport* report = nullptr);

// One change of `palavrine-cli teams`, made through the editor's rules. Texts are UTF-8.
struct TeamChange {
    enum class Kind { Add, Rename, Activate, Deactivate, Remove } kind = Kind::Add;
    std::string name;                  // the team to change, or the new team's name
    std::string newName;               // Rename
    std::vector<std::string> speakers; // Add: at most two; those not given stay "unnamed"
    std::string institution;           // Add: "unnamed_t" when empty
};

// The change as the editor makes it, then the editor's OK (editTeams, so the caution question and every
// write are the same). Refused with the reason: a team not found, a command the round does not allow, a
// text too long for its field; refused without one when the editor's OK or a question refused (told).
CommandOutcome changeTeams(Tournament& tournament, const TeamChange& change, Prompter& prompter,
                           RepublishReport* report = nullptr);

// The editor's list as text: a header line with the column captions, then one line per row in the
// order the editor opens with, the cells separated by tabs.
std::string teamListText(Tournament& tournament);

} // namespace palavrine
