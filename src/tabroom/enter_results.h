#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace palavrine {

struct Team;
struct Tournament;
struct RepublishReport;
class Prompter;

inline constexpr const char* kLaterRoundsUpdatedMessage =
    "Round overviews for subsequent rounds have been updated. Note that this applies only to\n the "
    "automatically created .html files, not to manually created ones.";

// The teams as they were before a round's results were applied: their order and everything applying
// changes. Restoring it undoes a commit whose saving the user cancelled, so that committing the same
// entries again does not count them twice.
class TeamTotalsBackup {
  public:
    explicit TeamTotalsBackup(const Tournament& tournament);
    void restore(Tournament& tournament) const;

  private:
    std::vector<Team*> order_;
    std::vector<Team> values_;
    int32_t activeTeamCount_ = 0;
};

enum class EnterResultsOutcome {
    Cancelled, // the window was cancelled; the round was loaded again from its files
    NotSaved,  // refused before the window (told), or a write was cancelled; the entries stay in memory,
               // nothing was applied, stored or advanced
    Advanced,  // stored, advanced and published
};

// "Enter results": `resultsWindow` lets the user edit the round's debates and commits them (true for
// OK). Then the round's debates file and its export are written, the round advances, the pages of the
// branch are republished (`report`, when given, learns how that went) and the registration pages
// rewritten. The round's files and the next round's land as one journaled change; every data file
// write asks Retry/Cancel when it fails. Refused before the window when the round may not be written
// (requireWritableRound) or its debates did not read consistently.
EnterResultsOutcome enterResults(Tournament& tournament, Prompter& prompter,
                                 const std::function<bool()>& resultsWindow,
                                 RepublishReport* report = nullptr);

} // namespace palavrine
