#pragma once

// The round's documents for a caller without windows (the command line): each opens the tournament at
// `path` itself, so that nothing is read before the command may write, and runs what the main window
// runs. Names given and returned are UTF-8.

#include "tabroom/command_outcome.h"

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// The ballot sheets and round overview of the drawn current round (publishRoundDocuments); `written`
// receives both files, relative to the tournament folder. Refused "round 4 of branch 'main' has not
// been drawn"; a document that could not be written has been asked about.
CommandOutcome roundDocumentsCommand(Tournament& tournament, const std::string& path, Prompter& prompter,
                                     std::vector<std::string>& written);

// "Create round slides" on the drawn current round (makeRoundSlides, without a progress window);
// `written` receives the presentation, relative to the tournament folder. Every failure has been told.
CommandOutcome roundSlidesCommand(Tournament& tournament, const std::string& path, Prompter& prompter,
                                  std::string& written);

// The history of the team named `team` (WriteTeamHistory) in `report`. Refused "no team is named
// 'Kestrel'", or "the history could not be completed" with the text made so far in `report`.
CommandOutcome teamHistoryCommand(Tournament& tournament, const std::string& path, const std::string& team,
                                  Prompter& prompter, std::string& report);

} // namespace palavrine
