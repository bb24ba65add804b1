/*
 * Edits a tournament's adjudicators along two paths. In the interactive one, editAdjudicators
 * shows the editor window; OK leads to saveAdjudicators, which writes the data files inside one
 * JournaledChange, commits it and then publishes pages. Each by-name command builds an
 * AdjudicatorEditor over the tournament and drives the same editor operations the window would.
 * Each ends in confirmed, which refuses while two adjudicators share a name. The commands write
 * nothing themselves, and name lookups take the first adjudicator found.
 */
#include "tabroom/edit_adjudicators.h"

#include "adjudication/adjudicator_classes.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/debates_file.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tabroom/adjudicator_editor.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/registration_pages.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_loading.h"
#include "tabroom/writable_round.h"

namespace palavrine {

namespace {

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Shared refusal of every by-name command whose adjudicator lookup fails.
CommandOutcome noSuchAdjudicator(std::string_view name) {
    return CommandOutcome::refused("there is no adjudicator named " + quoted(name));
}

// The editor's OK: refused while a name is shared.
CommandOutcome confirmed(const AdjudicatorEditor& editor) {
    // An empty clash text means no name is shared; otherwise nameClashMessage turns it into the
    // refusal.
    const std::string clash = editor.nameClash();
    return clash.empty() ? CommandOutcome::success() : CommandOutcome::refused(nameClashMessage(clash));
}

// Selects the first adjudicator of that name in an editor over the tournament.
bool selectNamed(AdjudicatorEditor& editor, Tournament& tournament, std::string_view name) {
    int index = 0;
    const Adjudicator* adjudicator = tournament.findAdjudicatorByName(name, index);
    if (adjudicator == nullptr)
        return false;
    // The editor is addressed by row, so the adjudicator's id is mapped to its row. The result is
    // false when that leaves nothing selected.
    editor.select(editor.rowOfAdjudicator(adjudicator->id));
    return editor.hasSelection();
}

} // namespace

// The round being edited is the next one, roundsDone + 1, read from the tournament's branch.
std::string unreadAdjudicatorsMessage(const Tournament& tournament) {
    return "The adjudicators of this round could not be read completely from '" +
           adjudicatorsPath(tournament.roundsDone + 1, tournament.branch.view()) +
           "'. Editing them now would lose the adjudicators that were not read; the file is left as it is.";
}

// The advanced-mode flag is captured before the window opens because the window may toggle it.
// Cancel reloads the round from its files and then puts the captured value back. OK passes "mode
// changed" on, so the settings file is written only then.
EditAdjudicatorsOutcome editAdjudicators(Tournament& tournament, Prompter& prompter,
                                         const std::function<bool()>& editorWindow) {
    if (!tournament.adjudicatorsLoaded) {
        prompter.tell(kErrorTitle, unreadAdjudicatorsMessage(tournament));
        return EditAdjudicatorsOutcome::Refused;
    }
    const bool advancedMode = tournament.adjudAttribs;
    if (!editorWindow()) {
        loadRound(tournament, false, prompter);
        tournament.adjudAttribs = advancedMode;
        return EditAdjudicatorsOutcome::Cancelled;
    }
    return saveAdjudicators(tournament, prompter, tournament.adjudAttribs != advancedMode)
               ? EditAdjudicatorsOutcome::Saved
               : EditAdjudicatorsOutcome::NotSaved;
}

// Every data write happens between creating `change` and commitWithRetry. Any write that is not
// made returns false before the commit, so the change is never committed.
bool saveAdjudicators(Tournament& tournament, Prompter& prompter, bool settingsChanged) {
    if (!ensureWritableRound(tournament, prompter))
        return false;
    // The list, the settings and the panels land together or not at all.
    JournaledChange change(tournament.folder);
    // All paths below belong to the round being edited, not the last completed one.
    const int round = tournament.roundsDone + 1;
    const std::string adjudicators = adjudicatorsPath(round, tournament.branch.view());
    if (settingsChanged && !writeDataFileWithRetry(prompter, tournament.relativePath(tournament.fileName),
                                                   [&] { return writeSettings(tournament); }))
        return false;
    if (!writeDataFileWithRetry(prompter, adjudicators,
                                [&] { return writeAdjudicators(tournament, adjudicators); }))
        return false;
    // A round that did not read whole is never written back; its panels stay as the file has them.
    const bool drawn = tournament.isDrawn();
    if (drawn && tournament.debatesLoaded) {
        const std::string debates = debatesPath(round, tournament.branch.view());
        const std::string exported = debatesExportPath(round, tournament.branch.view());
        if (!writeDataFileWithRetry(prompter, debates, [&] { return writeDebates(tournament, debates); }) ||
            !writeDataFileWithRetry(prompter, exported, [&] { return exportDebates(tournament, exported); }))
            return false;
    }
    if (!commitWithRetry(change, prompter))
        return false;
    // Pages are published only after the commit, and their outcome does not affect the true
    // returned.
    publishRegistrationPages(tournament, prompter, false, kAdjudicatorsOverviewPage | kInstitutionsPage);
    if (drawn)
        publishRoundDocuments(tournament, prompter);
    return true;
}

// Checks run in this order: text of the name then the institution, class range, duplicate name,
// count limit. Then the editor adds a row through a SilentPrompter that shows nothing, and the new
// adjudicator is taken as the last of the list. Classes map onto ranked columns in reverse: class
// 0 goes to column kTopClass and class kTopClass to column 0.
CommandOutcome addAdjudicatorNamed(Tournament& tournament, std::string_view name,
                                   std::string_view institution, int adjudicatorClass) {
    // The second member of each pair names the field inside the problem text.
    for (const auto& [text, what] : {std::pair{name, "name"}, std::pair{institution, "institution"}})
        if (std::string problem = adjudicatorTextProblem(text, what); !problem.empty())
            return CommandOutcome::refused(problem);
    if (adjudicatorClass < 0 || adjudicatorClass > kTopClass)
        return CommandOutcome::refused("the class must be a whole number from 0 to 9");
    int index = 0;
    if (tournament.findAdjudicatorByName(name, index) != nullptr)
        return CommandOutcome::refused("an adjudicator named " + quoted(name) + " is registered already");
    // Checked before the editor exists; a false from addAdjudicator gets the same message.
    if (tournament.adjudicatorCount() >= kMaxAdjudicators)
        return CommandOutcome::refused(kTooManyAdjudicators);
    AdjudicatorEditor editor(tournament);
    SilentPrompter silent;
    if (!editor.addAdjudicator(silent))
        return CommandOutcome::refused(kTooManyAdjudicators);
    const int32_t id = tournament.adjudicators.back()->id;
    if (!editor.editField(EditField::Name, name) || !editor.editField(EditField::Institution1, institution))
        return CommandOutcome::refused("the adjudicator could not be added");
    editor.dropOnRankedColumn(id, kTopClass - adjudicatorClass);
    return confirmed(editor);
}

// Unlike the other commands this needs no selection: the drop is addressed by id.
CommandOutcome setAdjudicatorClassNamed(Tournament& tournament, std::string_view name, int adjudicatorClass) {
    if (adjudicatorClass < 0 || adjudicatorClass > kTopClass)
        return CommandOutcome::refused("the class must be a whole number from 0 to 9");
    int index = 0;
    const Adjudicator* adjudicator = tournament.findAdjudicatorByName(name, index);
    if (adjudicator == nullptr)
        return noSuchAdjudicator(name);
    AdjudicatorEditor editor(tournament);
    editor.dropOnRankedColumn(adjudicator->id, kTopClass - adjudicatorClass);
    return confirmed(editor);
}

CommandOutcome addTeamConflictNamed(Tournament& tournament, std::string_view name, std::string_view team) {
    AdjudicatorEditor editor(tournament);
    if (!selectNamed(editor, tournament, name))
        return noSuchAdjudicator(name);
    int teamIndex = 0;
    const Team* conflicting = tournament.findTeamByName(team, teamIndex);
    if (conflicting == nullptr)
        return CommandOutcome::refused("there is no team named " + quoted(team));
    // Conflicts are stored as the editor's choice number for the team; 0 marks an empty slot.
    const int choice = editor.conflictChoiceOfTeam(conflicting->ident);
    int freeSlot = -1;
    // Scanning from the last slot down leaves freeSlot at the lowest empty slot. Example: choices
    // {5,0,0,7} give freeSlot 1. A slot already holding the team ends the command with no change.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (editor.teamConflictChoice(slot) == choice)
            return confirmed(editor); // already in conflict with that team
        if (editor.teamConflictChoice(slot) == 0)
            freeSlot = slot;
    }
    if (freeSlot < 0)
        return CommandOutcome::refused(quoted(name) + " already has four team conflicts");
    editor.chooseTeamConflict(freeSlot, choice);
    return confirmed(editor);
}

CommandOutcome markSpecialNeedsNamed(Tournament& tournament, std::string_view name) {
    AdjudicatorEditor editor(tournament);
    if (!selectNamed(editor, tournament, name))
        return noSuchAdjudicator(name);
    editor.setSpecial(true);
    return confirmed(editor);
}

CommandOutcome removeAdjudicatorNamed(Tournament& tournament, std::string_view name) {
    AdjudicatorEditor editor(tournament);
    if (!selectNamed(editor, tournament, name))
        return noSuchAdjudicator(name);
    // Whether removal is allowed is the editor's own rule; only its refusal text is given here.
    if (!editor.removeEnabled())
        return CommandOutcome::refused(
            "adjudicators can be removed only before the first round is completed");
    editor.removeSelected();
    return confirmed(editor);
}

// The header of the attributes column is always "Attributes"; every other header and cell comes
// from the editor. Columns are joined by tabs and each line ends in a newline.
std::string adjudicatorListText(const AdjudicatorEditor& editor) {
    std::string text;
    for (int column = 0; column < kNamedColumns; ++column)
        text += (column > 0 ? "\t" : "") +
                (column == kNamedAttributesColumn ? std::string("Attributes") : editor.columnHeader(column));
    text += "\n";
    for (int row = 0; row < editor.rowCount(); ++row) {
        for (int column = 0; column < kNamedColumns; ++column)
            text += (column > 0 ? "\t" : "") + editor.cellText(row, column);
        text += "\n";
    }
    return text;
}

} // namespace palavrine
