#pragma once

#include <functional>
#include <string>

namespace palavrine {

class Prompter;

// Questions asked when a publishing output could not be written.
inline constexpr const char* kTeamsOverviewRetry =
    "Could not write 'Teams overview.html' - maybe it is opened in another application?";
inline constexpr const char* kInstitutionsRetry =
    "Could not write 'Institutions and People.html' - maybe it is opened in another application?";
inline constexpr const char* kAdjudicatorsOverviewRetry =
    "Could not write 'Adjudicators overview.html' - maybe it is opened in another application?";
inline constexpr const char* kNextTeamsOverviewRetry =
    "Could not write next round's 'Teams overview.html' - maybe it is opened in another application?";
inline constexpr const char* kNextAdjudicatorsOverviewRetry =
    "Could not write next round's 'Adjudicators overview.html' - maybe it is opened in another application?";
inline constexpr const char* kNextInstitutionsRetry =
    "Could not write next round's 'Institutions and People.html' - maybe it is opened in another "
    "application?";
inline constexpr const char* kRoundRtfRetry =
    "Could not write next round's Ballot/overview RTFs - maybe one is opened in another application?";

// `text`, and on a second line why the last file step failed as the system says it ("No space left on
// device"), when it said.
std::string withReason(const std::string& text);

// Runs `write` until it succeeds or the user answers Cancel to `question` ("Palavrine Alert",
// Retry/Cancel; the system's reason follows on a second line). True when the output was written.
bool writeWithRetry(Prompter& prompter, const std::string& question, const std::function<bool()>& write);

} // namespace palavrine
