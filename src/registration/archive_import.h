#pragma once

#include "registration/import_comparison.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace palavrine {

struct Tournament;
struct TournamentArchive;
class Prompter;

// Import of the registration of a tournament archive (the XML web tab systems exchange): its teams
// with their speakers and institutions, its adjudicators (the class from the score) and its venues,
// read into the import tournament, so that the same review and the same OK as for an import from text
// follow. The file comes from elsewhere: every count and every text is checked against what a
// tournament can hold, and anything outside is refused as a whole.

inline constexpr std::size_t kArchiveSizeLimit = 16u << 20;
// Markup ('<') an archive may hold: a 512-team tournament of twenty rounds needs about 70000.
inline constexpr std::size_t kArchiveMarkupLimit = 1'000'000;
inline constexpr std::size_t kArchiveIdLength = 64;
inline constexpr int kArchiveInstitutionLimit = 4096;

// The teams, adjudicators, institutions and venues of an archive, each text cleaned (whole UTF-8
// characters, blanks for line breaks and tabs, no leading or trailing blanks) and every reference
// resolved. Empty when the archive is acceptable, else why not, in a tab director's words.
std::string readArchiveRegistration(std::string_view xml, TournamentArchive& archive);

// Resets `imported` and reads the archive file at `file` into it: teams and adjudicators numbered from
// 0 in archive order, defaults as in the text import for a missing speaker or institution, venue
// names in the ANSI code page. Refused with a message ("Palavrine Alert") while an import is not
// allowed and for a file that cannot be read or accepted; the open tournament is never changed.
bool importArchiveFile(const Tournament& tournament, Tournament& imported, const std::string& file,
                       Prompter& prompter);

// The venues of the review: a registered venue whose name the import has is Unchanged, else Removed;
// an imported venue whose name is not registered is Added. Names in UTF-8.
ImportComparison compareVenues(const Tournament& current, const Tournament& imported);

} // namespace palavrine
