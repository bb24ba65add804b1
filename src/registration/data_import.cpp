/*
 * Imports teams or adjudicators from text into a separate import tournament, gated by
 * isImportAllowed. The text is converted to XML and checked for capacity and duplicate names. The
 * XML is written as a temporary file beside the open tournament and read back with the ordinary
 * reader. writeImport writes the reviewed import as the next round's files after asking, and
 * discards the import on every path.
 */
#include "registration/data_import.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/import_text.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/file_steps.h"
#include "store/paths.h"
#include "store/teams_file.h"

#include <string>

namespace palavrine {

namespace {

// With the system's reason on a second line, when it gave one.
std::string couldNotWrite(std::string_view path) {
    // The second line comes only when lastFileFailure reports a reason, so it must be asked right
    // after the failing write.
    const std::string& reason = lastFileFailure();
    return "Could not write '" + std::string(path) + "'." + (reason.empty() ? "" : "\n" + reason);
}

// Readers and writers resolve relative paths against the tournament they are given, so the import
// tournament lives in the open tournament's folder.
void startAfresh(const Tournament& tournament, Tournament& imported) {
    // Readers and writers resolve relative paths against the folder copied here.
    resetTournament(imported);
    imported.folder = tournament.folder;
}

// Tells the user why, so callers only need to return.
bool checkAllowed(const Tournament& tournament, Prompter& prompter) {
    if (isImportAllowed(tournament))
        return true;
    prompter.tell(kAlertTitle, kImportNotAllowedText);
    return false;
}

// The table takes no more than its capacity; refusing the whole import is clearer than a silent cut.
bool checkCapacity(int recordCount, int capacity, const char* records, Prompter& prompter) {
    if (recordCount <= capacity)
        return true;
    prompter.tell(kAlertTitle, "The import holds " + std::to_string(recordCount) + " " + records +
                                   ", more than the " + std::to_string(capacity) +
                                   " a tournament can take. Nothing was imported.");
    return false;
}

bool checkUniqueNames(const ImportConversion& conversion, Prompter& prompter) {
    if (conversion.duplicate.empty())
        return true;
    prompter.tell(kAlertTitle, conversion.duplicate);
    return false;
}

// The path is resolved against the tournament, so the temporary file lands in its folder.
bool writeTemporaryFile(const Tournament& tournament, std::string_view path, const std::string& xml,
                        Prompter& prompter) {
    if (writeFileAtomically(tournament.resolve(path), xml))
        return true;
    prompter.tell(kAlertTitle, couldNotWrite(path));
    return false;
}

} // namespace

bool isImportAllowed(const Tournament& tournament) {
    // Allowed only for a named tournament with no round done and no draw made.
    return !tournament.name.empty() && tournament.roundsDone == 0 && !tournament.isDrawn();
}

bool importTeamText(const Tournament& tournament, Tournament& imported, std::string_view text,
                    Prompter& prompter, ImportEncoding encoding, std::vector<std::string>* warnings) {
    // Reset before the check, so a refused or failed import leaves imported empty.
    startAfresh(tournament, imported);
    if (!checkAllowed(tournament, prompter))
        return false;
    const ImportConversion conversion = convertTeamText(text, encoding);
    if (!checkCapacity(conversion.recordCount, kMaxTeams, "teams", prompter) ||
        !checkUniqueNames(conversion, prompter))
        return false;
    // Warnings are handed out only once capacity and names pass.
    if (warnings)
        *warnings = conversion.warnings;
    if (!writeTemporaryFile(tournament, kTeamsImportFile, conversion.xml, prompter))
        return false;
    // The XML goes through a file so the import is read by readTeams into imported.
    return readTeams(imported, std::string(kTeamsImportFile), prompter);
}

bool importAdjudicatorText(const Tournament& tournament, Tournament& imported, std::string_view text,
                           Prompter& prompter, ImportEncoding encoding, std::vector<std::string>* warnings) {
    startAfresh(tournament, imported);
    if (!checkAllowed(tournament, prompter))
        return false;
    const ImportConversion conversion = convertAdjudicatorText(text, encoding);
    if (!checkCapacity(conversion.recordCount, kMaxAdjudicators, "adjudicators", prompter) ||
        !checkUniqueNames(conversion, prompter))
        return false;
    if (warnings)
        *warnings = conversion.warnings;
    if (!writeTemporaryFile(tournament, kAdjudicatorsImportFile, conversion.xml, prompter))
        return false;
    return readAdjudicators(imported, std::string(kAdjudicatorsImportFile), prompter);
}

ImportWrite writeImport(const Tournament& tournament, Tournament& imported, Prompter& prompter,
                        const std::vector<RenamedRecord>& renamed) {
    if (!checkAllowed(tournament, prompter)) {
        discardImport(imported);
        return ImportWrite::Refused;
    }
    // checkAllowed has just required roundsDone == 0, so round is 1 here.
    const int round = tournament.roundsDone + 1;
    // The teams file names its round's branch, and reading it sets the tournament's branch: written
    // with the import's own "main", it would move a tournament on another branch over to "main".
    imported.folder = tournament.folder;
    imported.branch = tournament.branch;
    imported.parent = tournament.parent;
    imported.knockout = tournament.knockout;
    keepIdentities(tournament, imported, renamed);

    bool written = true;
    bool confirmed = false;
    // Adjudicators are offered first. Each write is asked separately, and teams are offered even
    // when the adjudicator write failed.
    if (imported.adjudicatorCount() > 0 &&
        prompter.askOkCancel(kAlertTitle, "Write updated adjudicators to disk?")) {
        confirmed = true;
        const std::string path = adjudicatorsPath(round, tournament.branch.view());
        if (!writeAdjudicators(imported, path)) {
            prompter.tell(kAlertTitle, couldNotWrite(path));
            written = false;
        }
    }
    if (imported.teamCount() > 0 && prompter.askOkCancel(kAlertTitle, "Write updated teams to disk?")) {
        confirmed = true;
        const std::string path = teamsPath(round, tournament.branch.view());
        if (!writeTeams(imported, path, imported.teamCount(), false)) {
            prompter.tell(kAlertTitle, couldNotWrite(path));
            written = false;
        }
    }
    // Discarded whether or not anything was written.
    discardImport(imported);
    // One failed write gives Failed even if the other succeeded; Declined only when neither write
    // was confirmed.
    if (!written)
        return ImportWrite::Failed;
    return confirmed ? ImportWrite::Written : ImportWrite::Declined;
}

void discardImport(Tournament& imported) {
    resetTournament(imported);
}

} // namespace palavrine
