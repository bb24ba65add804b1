#pragma once

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;
class JournaledChange;

// Completes the current round after its results were stored: the next round becomes the current one,
// being prepared, with this branch as its parent. When the branch has no teams file for that round
// yet, its teams (no results), adjudicators and venues files are written (an existing file is kept)
// and then the settings file, all as one journaled change: `change`, holding the caller's files of the
// same step, or one of its own. The change is committed before the round moves on. Each failed write
// asks Retry/Cancel naming the file; Cancel leaves the files and the tournament as they were (false).
bool advanceRound(Tournament& tournament, Prompter& prompter, JournaledChange* change = nullptr);

// How far a republication of the round pages got. The windows stay silent about it, as they do about a
// single page that cannot be written; the command line reports it.
struct RepublishReport {
    // Every round of the branch was read and every one of its pages written.
    bool complete() const { return roundsRead && unwrittenPages.empty(); }

    bool roundsRead = true;
    std::string unreadFile; // the data file or round folder that stopped the rebuild, when known
    std::string folderProblem; // why a round folder could not be written into, naming it
    std::vector<std::string> unwrittenPages; // relative to the tournament folder
};

// The number of later rounds of the current branch that already have teams and adjudicators files.
// Republishes the tab pages of every round of the branch up to the latest, then loads the current
// round again. `report` (when given) learns whether that worked.
int countLaterRounds(Tournament& tournament, Prompter& prompter, RepublishReport* report = nullptr);

} // namespace palavrine
