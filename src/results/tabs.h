#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// Walks the round files of the branch from round 1 to `roundsDone`+1 and rebuilds every team's totals,
// pull-ups, position history and speaker totals, and the meeting counts. Leaves the teams and venues
// of the current round freshly read with no draw loaded. On failure `failedFile` (when given) names
// the file that could not be read.
bool ComputeTabs(Tournament& tournament, bool publish, Prompter& prompter, std::string* failedFile = nullptr);

} // namespace palavrine
