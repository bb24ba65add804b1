#pragma once

#include "registration/data_import.h"
#include "registration/import_kind.h"
#include "tabroom/command_outcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// OK of the import review: writes the confirmed lists as the current round's files (writeImport, with
// the review's `renamed` pairs) as one journaled change, resets `imported` and loads the round again.
// False when the round may not be written (requireWritableRound) or the import is not allowed, when a
// write failed (all reported; no file is changed then) or the round could not be loaded; a refused
// import loads nothing. `outcome` (when given) learns which, and whether any file was confirmed at all.
[[nodiscard]] bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter,
                  const std::vector<RenamedRecord>& renamed = {}, ImportWrite* outcome = nullptr);

// The text of an import file, as it is: false, having told "Could not read 'PATH'.", when it cannot be
// read.
[[nodiscard]] bool readImportFile(const std::string& path, std::string& text, Prompter& prompter);

// The start of an import in both programs: `text` converted and read into `imported` (importTeamText or
// importAdjudicatorText, whose refusals are told), `warnings` receiving the conversion's warnings.
// Refused "no teams found in 'SOURCE'; nothing was written" for a text without any, where `source`
// names the text (a file, "the clipboard").
CommandOutcome readImportText(const Tournament& tournament, Tournament& imported, ImportKind kind,
                              std::string_view text, ImportEncoding encoding, const std::string& source,
                              Prompter& prompter, std::vector<std::string>& warnings);

} // namespace palavrine
