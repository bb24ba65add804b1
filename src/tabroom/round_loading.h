#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// Whether no branch has a teams file of the round after round `roundsDone`+1.
bool noLaterRoundExists(const Tournament& tournament, int roundsDone);

// Reads round `roundsDone`+1 of `branch` into the tournament and rebuilds its totals. The first file
// that could not be read (a debates file only when it is there) becomes the tournament's
// `unreadFile`, which keeps the round from being written back.
bool loadRoundFiles(Tournament& tournament, int roundsDone, const std::string& branch, Prompter& prompter);
// loadRoundFiles until it succeeds; unless `quiet`, asks Retry/Cancel after a failure.
bool loadRound(Tournament& tournament, bool quiet, Prompter& prompter);

} // namespace palavrine
