#pragma once

#include "adjudication/allocation.h"

#include <functional>

namespace palavrine {

struct Tournament;
class Prompter;

enum class AssignOutcome {
    Saved,     // the draw editor saved the round; its debates page was written
    Cancelled, // the editor was cancelled; the round was loaded again from its files
};

// "Assign adjudicators" on the drawn round: allocates every panel afresh (reporting to `progress`) and,
// with `seatSpecialNeeds`, brings special-needs teams and adjudicators into special-needs venues; then
// lets `drawEditor` show and correct the round (true: it saved the round). A saved round gets its
// debates page in the round's folder; a cancelled one is read back from its files, which drops the new
// panels and every hand change.
AssignOutcome assignAdjudicators(Tournament& tournament, bool allowLocalAdjudication, Prompter& prompter,
                                 const AllocationProgress& progress, const std::function<bool()>& drawEditor,
                                 bool seatSpecialNeeds = true);

// "Round %i - %s/Debates In Round %i.html" of the current round, the folder created when missing. The
// page is regenerated with every later republication, so a failed write is not asked about.
bool writeCurrentDebatesPage(Tournament& tournament);

} // namespace palavrine
