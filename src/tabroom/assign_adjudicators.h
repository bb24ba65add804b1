#pragma once

#include "adjudication/allocation.h"

#include <functional>
#include <string>

namespace palavrine {

struct Tournament;
struct RepublishReport;
class Prompter;

enum class AssignOutcome {
    Saved,     // the round was saved; its debates page was written
    Cancelled, // the editor was cancelled; the round was loaded again from its files
    NotSaved,  // refused (told) as the round may not be written, or without an editor: a write of the
               // round was cancelled
};

// "Assign adjudicators" on the drawn round: allocates every panel afresh (reporting to `progress`,
// with "Avoid same-institution adjudication" as the draw options hold it) and, when they ask for it,
// brings special-needs teams and adjudicators into special-needs venues; then lets `drawEditor` show
// and correct the round (true: it saved the round). Without an editor the round is saved at once, as
// the editor's OK saves it with the round's motion. A saved round gets its debates page in the round's
// folder, `pages` (when given) learning of a page that could not be written, and its ballots and
// overview (publishRoundDocuments). A cancelled editor reads the round back from its files, which drops
// the new panels and every hand change.
AssignOutcome assignAdjudicators(Tournament& tournament, Prompter& prompter,
                                 const AllocationProgress& progress, RandomSource& random,
                                 const std::function<bool()>& drawEditor = {},
                                 RepublishReport* pages = nullptr);

// "Round %i - %s/Debates In Round %i.html" of the current round, the folder created when missing. The
// page is regenerated with every later republication, so a failed write is not asked about.
bool writeCurrentDebatesPage(Tournament& tournament);
// That page's path relative to the tournament folder.
std::string currentDebatesPage(const Tournament& tournament);

} // namespace palavrine
