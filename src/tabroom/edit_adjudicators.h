#pragma once

// "Adjudicators" / "Edit adjudicators" of the main window, and the same changes made by name for a
// caller without windows (the command line), through the editor's own rules.

#include "tabroom/command_outcome.h"

#include <functional>
#include <string>
#include <string_view>

namespace palavrine {

struct Tournament;
class Prompter;
class AdjudicatorEditor;

// Told instead of opening the editor when the round's adjudicators file did not read whole: writing
// the rest back would lose the adjudicators after the damage.
std::string unreadAdjudicatorsMessage(const Tournament& tournament);

enum class EditAdjudicatorsOutcome {
    Refused,   // the adjudicators could not be read completely (told); the editor was not shown
    Cancelled, // the editor was cancelled; the round was loaded again from its files
    NotSaved,  // a data file write was cancelled; the edits stay in memory
    Saved,     // written, with the pages and (when drawn) the round's documents
};

// `editorWindow` shows the editor on the tournament (true for OK). OK writes the changes
// (saveAdjudicators); Cancel loads the round again, which discards every edit, and puts back the
// advanced mode as it was.
EditAdjudicatorsOutcome editAdjudicators(Tournament& tournament, Prompter& prompter,
                                         const std::function<bool()>& editorWindow);

// The writes of the editor's OK: the settings file when `settingsChanged` (advanced mode), the
// adjudicators file of the current round and, when the round is drawn, its debates file and export (so
// that an adjudicator taken off a panel stays off it), each asking Retry/Cancel; then "Adjudicators
// overview.html" and "Institutions and People.html" and, when drawn, the round's ballots and overview,
// each with its retry question. False when a data file was not written.
bool saveAdjudicators(Tournament& tournament, Prompter& prompter, bool settingsChanged);

// --- The command line's changes, by name (UTF-8). Each applies the editor's rules on the open
// tournament; nothing is written (saveAdjudicators does that), and nothing must be after a refusal.

// "Add adjudicator" with the name, first institution and class given.
CommandOutcome addAdjudicatorNamed(Tournament& tournament, std::string_view name,
                                   std::string_view institution, int adjudicatorClass);
// A drop on the ranked overview's column of that class: class 0 takes the adjudicator off its panel.
CommandOutcome setAdjudicatorClassNamed(Tournament& tournament, std::string_view name, int adjudicatorClass);
// The team in the first free team-conflict slot.
CommandOutcome addTeamConflictNamed(Tournament& tournament, std::string_view name, std::string_view team);
CommandOutcome markSpecialNeedsNamed(Tournament& tournament, std::string_view name);
// "Remove adjudicator": only while no round has been completed.
CommandOutcome removeAdjudicatorNamed(Tournament& tournament, std::string_view name);

// The named overview as text: a header line and a line per adjudicator, tab-separated, in list order.
std::string adjudicatorListText(const AdjudicatorEditor& editor);

} // namespace palavrine
