#pragma once

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
struct TabData;
class Prompter;

// Receives, while publishing, the data gathered up to each round in turn, with that round's draw
// still loaded in the tournament, so that the round's pages can be written from it.
class TabPagesWriter {
  public:
    virtual ~TabPagesWriter() = default;
    virtual void writeRoundPages(const Tournament& tournament, const TabData& data, int round) = 0;
};

// Walks the round files of the branch from round 1 to `roundsDone`+1 and rebuilds every team's totals,
// pull-ups, position history and speaker totals, and the meeting counts. Leaves the teams and venues
// of the current round freshly read with no draw loaded. On failure `failedFile` (when given) names
// the file that could not be read.
//
// With `publish` set the totals are gathered but not stored, every round's output folder is created,
// the current round's draw is read when it exists, and `pages` (the round pages writer of the
// publishing layer, or any other) sees the data of each round. Without `publish`, `pages` (when
// given) still sees the data of each round, for callers that only want to read the tabs.
bool ComputeTabs(Tournament& tournament, bool publish, Prompter& prompter, std::string* failedFile = nullptr,
                 TabPagesWriter* pages = nullptr);

// The branch of each round from 1 to `lastRound`, read from the teams files: round `lastRound` under
// `lastBranch`, every earlier one under the parent its successor names. The teams files overwrite the
// tournament's branch, parent and round attributes as they are read. On failure `failedFile` (when
// given) names the teams file that could not be read.
bool FindRoundBranches(Tournament& tournament, int lastRound, const std::string& lastBranch,
                       Prompter& prompter, std::vector<std::string>& branches,
                       std::string* failedFile = nullptr);

} // namespace palavrine
