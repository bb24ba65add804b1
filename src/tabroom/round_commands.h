#pragma once

// The main window's round commands for a caller without windows (the command line): each runs the same
// sequence as the window, with the windows' OK given and every outcome returned instead of shown.

#include "registration/import_kind.h"
#include "tabroom/command_outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
struct RoundCreationForm;
struct RepublishReport;
struct ResultsTextProblem;
struct ImportComparison;
class Prompter;
class RandomSource;

// "round 4 of branch 'main'": the current round, for messages.
std::string roundOfBranch(const Tournament& tournament);

// What a republication could not do, one line each: "the round pages could not be rebuilt: 'Data/...'
// could not be read", "could not write 'Round 4 - main/...'".
std::vector<std::string> republishProblems(const RepublishReport& pages);

// Opens the tournament for a command that writes: takes the writer's lock before anything is read, so
// that another writer refuses this command at once ("The tournament is open in another Palavrine
// window or command (process N).") and nothing read can change before it is written back; then
// requireWritableRound. A tournament that does not open is refused without a reason: the Prompter has
// told why.
CommandOutcome openTournamentToChange(Tournament& tournament, const std::string& path, Prompter& prompter);

// Opens the tournament for a command on its drawn current round, to change it (openTournamentToChange)
// or only to read it. Refused "round 4 of branch 'main' has not been drawn" and, for a command that
// changes the round (saving it rewrites every file of the round), "round 4 of branch 'main' could not
// be read completely; nothing was changed". A tournament that does not open is refused without a
// reason: the Prompter has told why.
CommandOutcome openDrawnRound(Tournament& tournament, const std::string& path, Prompter& prompter,
                              bool toChange);

// Seeds the source with `seed`, or from the clock (clockSeed) without one; the seed it took.
uint32_t seedRandom(RandomSource& random, const std::optional<uint32_t>& seed);

// "Create/edit round" confirmed in both windows (refused first when the round may not be written,
// requireWritableRound): the round creation dialog's OK on the venues selected
// in `form` with the tournament's draw options, then the draw editor's OK with `motion` (ANSI code
// page), then the pages of the branch rebuilt, `pages` learning what could not be, and the round's
// ballots and overview written (publishMadeRound). Refused "nothing was drawn" when the draw is refused
// (the dialog's report was told) or fails; a save that was refused or cancelled has been told.
CommandOutcome drawAndSaveRound(Tournament& tournament, const RoundCreationForm& form,
                                const std::string& motion, RandomSource& random, Prompter& prompter,
                                RepublishReport& pages);
// The draw editor's OK after hand changes: the round saved with its motion, then the pages of the
// branch rebuilt and the round's ballots and overview written. The pages and documents are reported,
// not a failure: the changes stay saved.
CommandOutcome saveChangedRound(Tournament& tournament, Prompter& prompter, RepublishReport& pages);

// Opens the tournament for "Enter results" (openTournamentToChange): refused "round 4 has not been
// drawn yet".
CommandOutcome openRoundForResults(Tournament& tournament, const std::string& path, Prompter& prompter);
// "Enter results" with the round's results read from a results text (readResultsText) instead of the
// window, and the window's OK: every problem of the text goes into `problems`, and then nothing is
// stored. Then commits with the window's checks, stores, advances and publishes (enterResults). Refused
// "nothing was stored" when the text had problems or the commit or a write was refused.
CommandOutcome enterResultsText(Tournament& tournament, const std::string& text, Prompter& prompter,
                                RepublishReport& pages, std::vector<ResultsTextProblem>& problems);
// The same with random results, as "Randomise" makes them.
CommandOutcome enterRandomResults(Tournament& tournament, RandomSource& random, Prompter& prompter,
                                  RepublishReport& pages);

// Rewrites the pages of every round of the branch and the registration pages; done when every page
// was written. Refused first when the round may not be written (requireWritableRound).
CommandOutcome publishAllPages(Tournament& tournament, Prompter& prompter, RepublishReport& pages);

// The team or speaker tab of the branch after its last finished round, tab-separated with a header
// line (averages with a point, whatever the locale). Refused "the round files of the branch could not
// all be read".
enum class TabKind { Teams, Speakers };
CommandOutcome tabText(Tournament& tournament, TabKind kind, Prompter& prompter, std::string& text);

// The import of teams or adjudicators from tab-separated text (ANSI code page) with the review's OK:
// reads the text (readImportText, its warnings into `warnings`), compares it with the registration
// (`comparison`) and writes it as the current round's list, `review` answering the review's questions.
// Refused "no teams found in 'FILE'; nothing was written" for a text without any, where `source` names
// the text, "nothing was written" when no file was confirmed, and first when the round may not be
// written (requireWritableRound).
CommandOutcome importRegistration(Tournament& tournament, ImportKind kind, const std::string& text,
                                  const std::string& source, Prompter& prompter, Prompter& review,
                                  ImportComparison& comparison, std::vector<std::string>* warnings = nullptr);

} // namespace palavrine
