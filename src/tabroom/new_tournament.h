#pragma once

// File > New for a caller without windows (the command line's `new`): the settings dialog's entries
// given as text, checked by the dialog's rules before anything is created.

#include "tabroom/lifecycle.h"

#include <optional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// Texts of the initialisation window that New shows after copying the templates.
inline constexpr const char* kInitialisationCaption = "Tournament initialisation...";
inline constexpr const char* kInitialisationIntro =
    "Copy office files from Palavrine program folder into tournament folder: ";
inline constexpr const char* kCopySucceeded = "success";
inline constexpr const char* kCopyFailed = "failed";

// The initialisation window as text: its caption, its introduction and one indented line per template.
std::string initialisationText(const std::vector<TemplateCopy>& copies);

// What the settings dialog would be given for a new tournament; texts in UTF-8.
struct NewTournamentEntries {
    std::optional<std::string> name; // none: the file's name, as New gives it
    bool wudcRules = true;
    std::vector<std::string> venues; // in order; "[SN] Hall" marks a special-needs venue
};

// Why the entries cannot be stored (tournamentNameProblem, venueNameProblem, venueCountProblem, in the
// command line's words), empty when they can.
std::string newTournamentEntriesProblem(const NewTournamentEntries& entries);

// New with the entries as the settings dialog's OK stores them. A path without an extension gets ".trm",
// as the file dialog adds it, and the folder named is made: a file dialog only offers folders that
// exist, so New reports only what it reports there (an existing "Data" folder, no access). True when
// the tournament is open afterwards.
[[nodiscard]] bool
newTournamentWithEntries(Tournament& tournament, const std::string& path, const NewTournamentEntries& entries,
                         Prompter& prompter,
                         const std::function<void(const std::vector<TemplateCopy>&)>& showInitialisation);

} // namespace palavrine
