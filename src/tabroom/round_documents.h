#pragma once

#include <functional>

namespace palavrine {

struct Tournament;
struct RepublishReport;
class Prompter;

// The drawn round's ballot sheets and overview, offered again with "Could not write next round's
// Ballot/overview RTFs - maybe one is opened in another application?" until they are written or the
// user cancels. True when both were written.
bool publishRoundDocuments(Tournament& tournament, Prompter& prompter);

// What follows a round made or changed and saved (the draw editor's OK): the pages of every round of
// the branch rebuilt, `pages` (when given) learning what could not be, then the round's ballots and
// overview. True when the documents were written.
bool publishMadeRound(Tournament& tournament, Prompter& prompter, RepublishReport* pages = nullptr);

// "Create round slides": the round's presentation, reporting percentages to `progress` (the progress
// window), and on success "A Powerpoint(TM) presentation was created in the next round's folder.".
bool makeRoundSlides(Tournament& tournament, Prompter& prompter,
                     const std::function<void(int percent)>& progress);

} // namespace palavrine
