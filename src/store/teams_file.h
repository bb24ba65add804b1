#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// Writes the first `count` teams of the list; `withResults` adds the rank and points lines.
[[nodiscard]] bool writeTeams(const Tournament& tournament, const std::string& path, int count,
                              bool withResults);

// Replaces the list of teams (and `branch`, `parent`, `knockout`) from the file; parse errors are
// reported through `prompter` under "Palavrine Error". Sets `teamsLoaded` to the result.
[[nodiscard]] bool readTeams(Tournament& tournament, const std::string& path, Prompter& prompter);

// Sets `branch`, `parent` and `knockout` as readTeams would, from the round element alone, without
// reading the teams. False, changing nothing, when the file does not start with its round element;
// the rest of the file is not looked at.
[[nodiscard]] bool readTeamsRoundElement(Tournament& tournament, const std::string& path);

} // namespace palavrine
