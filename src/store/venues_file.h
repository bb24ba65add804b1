#pragma once

#include <string>

namespace palavrine {

struct Tournament;

// Writes the venues file when it does not exist yet or when `force` is set.
bool writeVenues(const Tournament& tournament, const std::string& path, bool force);
// The current round's venues file, forced only in the latest round so that earlier histories keep theirs.
bool writeRoundVenues(const Tournament& tournament);
bool readVenues(Tournament& tournament, const std::string& path);

} // namespace palavrine
