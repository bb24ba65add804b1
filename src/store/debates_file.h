#pragma once

#include <string>

namespace palavrine {

struct Tournament;

[[nodiscard]] bool writeDebates(Tournament& tournament, const std::string& path);
// True when a debates array exists afterwards; `debatesLoaded` records whether it was consistent.
// Who debates decides who is active, so the caller remakes the standings and the break estimate.
[[nodiscard]] bool readDebates(Tournament& tournament, const std::string& path);
[[nodiscard]] bool exportDebates(Tournament& tournament, const std::string& path);
// Largest round number of the "Data/debates*.dat" files of any branch; 0 when there is none.
int latestDebatesRound(const Tournament& tournament);

} // namespace palavrine
