#pragma once

#include <string>
#include <string_view>

namespace palavrine {

struct Tournament;

// In front of a venue name: a special-needs venue, in the venues file and wherever venues are listed.
inline constexpr std::string_view kSpecialNeedsMark = "[SN] ";

// Writes the venues file when it does not exist yet or when `force` is set.
bool writeVenues(const Tournament& tournament, const std::string& path, bool force);
// The current round's venues file, forced only in the latest round so that earlier histories keep theirs.
bool writeRoundVenues(const Tournament& tournament);
// False, the table unchanged, when the file cannot be read or a line does not start with a venue id.
bool readVenues(Tournament& tournament, const std::string& path);

} // namespace palavrine
