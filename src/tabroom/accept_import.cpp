/*
 * Turns a reviewed import into written files, and reads import text into a scratch tournament
 * first. acceptImport asks ensureWritableRound, then runs writeImport inside one JournaledChange
 * so the team and adjudicator files are committed together or not at all, and loads the round
 * again afterwards. readImportFile and readImportText are the earlier steps: the raw text, then
 * its conversion into `imported`, refused when no records of the wanted kind came out.
 */
#include "tabroom/accept_import.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/data_import.h"
#include "store/atomic_file.h"
#include "store/journaled_change.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_loading.h"
#include "tabroom/writable_round.h"

namespace palavrine {

bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter,
                  const std::vector<RenamedRecord>& renamed, ImportWrite* outcome) {
    // Stays Refused when the round may not be written; the import is discarded then and nothing is
    // loaded.
    ImportWrite written = ImportWrite::Refused;
    if (!ensureWritableRound(tournament, prompter)) {
        discardImport(imported);
    } else {
        // Teams and adjudicators land together or not at all.
        JournaledChange change(tournament.folder);
        written = writeImport(tournament, imported, prompter, renamed);
        // A write counts as Written only once the journal commits; a failed commit turns it into
        // Failed, which discards the change below.
        if (written == ImportWrite::Written && !commitWithRetry(change, prompter))
            written = ImportWrite::Failed;
        if (written != ImportWrite::Written)
            change.discard();
        // Written, Declined and Failed all reload, so the round in memory matches the files after
        // a discarded change; only Refused skips it.
        if (written != ImportWrite::Refused && !loadRound(tournament, false, prompter))
            written = ImportWrite::Failed;
    }
    if (outcome)
        *outcome = written;
    // Declined counts as success as well; Refused and Failed give false.
    return written == ImportWrite::Written || written == ImportWrite::Declined;
}

bool readImportFile(const std::string& path, std::string& text, Prompter& prompter) {
    if (readWholeFile(path, text))
        return true;
    prompter.tell(kAlertTitle, "Could not read '" + path + "'.");
    return false;
}

CommandOutcome readImportText(const Tournament& tournament, Tournament& imported, ImportKind kind,
                              std::string_view text, ImportEncoding encoding, const std::string& source,
                              Prompter& prompter, std::vector<std::string>& warnings) {
    const bool teams = kind == ImportKind::Teams;
    const bool read = teams
                          ? importTeamText(tournament, imported, text, prompter, encoding, &warnings)
                          : importAdjudicatorText(tournament, imported, text, prompter, encoding, &warnings);
    if (!read)
        return CommandOutcome::refused();
    // The count of the kind just read decides, e.g. a team text read without error but holding no
    // team gives "no teams found in 'the clipboard'; nothing was written".
    if ((teams ? imported.teamCount() : imported.adjudicatorCount()) == 0)
        return CommandOutcome::refused(std::string("no ") + (teams ? "teams" : "adjudicators") +
                                       " found in '" + source + "'; nothing was written");
    return CommandOutcome::success();
}

} // namespace palavrine
