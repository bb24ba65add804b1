#pragma once

#include "registration/import_identities.h"
#include "registration/import_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// Import of teams or adjudicators from tab-separated text into a second `Tournament` object, the
// import tournament, kept apart from the open tournament until the user accepts the import. The text
// becomes a temporary file in the open tournament's "Data" folder (left there afterwards), which the
// ordinary reader reads into the import tournament; compareTeams/compareAdjudicators show the
// differences; writeImport writes the import tournament's lists as the current round's files.

inline constexpr std::string_view kTeamsImportFile = "Data/teams.$$$";
inline constexpr std::string_view kAdjudicatorsImportFile = "Data/adjudicators.$$$";

// Imports replace the registration, so they are allowed only before any round is completed or drawn.
bool isImportAllowed(const Tournament& tournament);
inline constexpr const char* kImportNotAllowedText =
    "Teams and adjudicators can only be imported before the first round has been drawn.";

// Resets `imported`, converts `text` and reads it into `imported`. Refused with a message while an
// import is not allowed, when the text holds more records than a tournament can, and when a name occurs
// twice ("Line 12: the team 'X' appears twice in the list."), all before anything is written; the open
// tournament is never changed. False also when the temporary file cannot be written or read.
// `warnings` (when given) receives the conversion's warnings: fields cut, classes not read.
[[nodiscard]] bool importTeamText(const Tournament& tournament, Tournament& imported, std::string_view text,
                    Prompter& prompter, ImportEncoding encoding = ImportEncoding::Ansi,
                    std::vector<std::string>* warnings = nullptr);
[[nodiscard]] bool importAdjudicatorText(const Tournament& tournament, Tournament& imported, std::string_view text,
                           Prompter& prompter, ImportEncoding encoding = ImportEncoding::Ansi,
                           std::vector<std::string>* warnings = nullptr);

enum class ImportWrite {
    Refused,  // an import is not allowed (reported); nothing written
    Written,  // every confirmed file written
    Declined, // no file was confirmed; nothing written
    Failed,   // a confirmed file could not be written (reported)
};

// The files of OK of the review: asks "Write updated adjudicators to disk?" when the import holds
// adjudicators and "Write updated teams to disk?" when it holds teams, writes what was confirmed as the
// files of the open tournament's current round and branch, and resets `imported`. Records keep their
// identities first (keepIdentities, with the review's `renamed` pairs). The open tournament is not
// touched; tabroom's acceptImport loads the round again afterwards.
ImportWrite writeImport(const Tournament& tournament, Tournament& imported, Prompter& prompter,
                        const std::vector<RenamedRecord>& renamed = {});

// Cancel of the review: nothing is written.
void discardImport(Tournament& imported);

} // namespace palavrine
