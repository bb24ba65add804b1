#pragma once

// The branch, round, break and venue commands for a caller without windows (the command line). Each
// opens the tournament at `path` itself, so that nothing is read before the command may write, applies
// the rules of the window's dialog and runs what its OK runs. A refusal writes nothing. Texts given and
// returned are UTF-8.
//
// The desktop keeps the position it moved to in memory until the next save writes the settings file;
// a command line run ends at once, so `branch` and `select-round` write the settings file themselves,
// or the next command would open the old position again.

#include "tabroom/command_outcome.h"

#include <optional>
#include <string>
#include <utility>

namespace palavrine {

struct Tournament;
class Prompter;

// "Create new branch" with `name` (startBranch: its refusals are told through `prompter`, nothing is
// written), then the settings file naming the new branch. Refused "round 4 of branch 'main' could not
// be read completely; nothing was changed".
CommandOutcome startBranchAndStay(Tournament& tournament, const std::string& path, const std::string& name,
                                  Prompter& prompter);

// "Select other round" to `rounds` completed rounds on `branch` (chooseRound), then the settings file.
// Refused for a choice the dialog does not offer: "there are round files for 0 to 3 completed rounds",
// "after 2 completed rounds there is no branch 'b3' (there are: main, b2)".
CommandOutcome selectRoundAndStay(Tournament& tournament, const std::string& path, int rounds,
                                  const std::string& branch, Prompter& prompter);

// The break group: each parameter given is stored as its control stores it (changeBreakRounds,
// changeBreakSize), which rewrites the settings file when it changed. Refused with breakRoundsProblem
// or breakSizeProblem before anything is stored, or kBreakParametersNotSaved.
CommandOutcome setBreakParameters(Tournament& tournament, const std::string& path,
                                  std::optional<int> breakRounds, std::optional<int> breakSize,
                                  Prompter& prompter);

// Changes of the settings dialog's venue list, applied in this order so that both places refer to the
// list as it stood: rename the venue at a 1-based place, remove the venue at a place, add a venue at
// the end.
struct VenueChanges {
    std::optional<std::pair<int, std::string>> rename;
    std::optional<int> remove;
    std::optional<std::string> add;
    bool addSpecialNeeds = false;

    bool any() const { return rename || remove || add; }
};

// "Venues + Settings" with the changes made as the dialog makes them (SettingsForm, venueNameProblem)
// and its OK (saveVenuesAndSettings: the settings file, the round's venues file, and when the round is
// drawn its ballots and overview). Without changes the list is only read. Refused "there is no venue 5;
// the list has 3", "a venue can be removed only before the first round is drawn", "venues can be added
// only in the latest round of the branch", the name rules' and the capacity's reasons, and for a round
// that could not be read completely.
CommandOutcome changeVenues(Tournament& tournament, const std::string& path, const VenueChanges& changes,
                            Prompter& prompter);

// The dialog's venue list, one "3. Hall B" or "3. [SN] Hall B" line each.
std::string venueListText(const Tournament& tournament);

} // namespace palavrine
