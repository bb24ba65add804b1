#include "tabroom/accept_import.h"

#include "model/tournament.h"
#include "registration/data_import.h"
#include "store/journaled_change.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_loading.h"
#include "tabroom/writable_round.h"

namespace palavrine {

bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter) {
    if (!ensureWritableRound(tournament, prompter)) {
        discardImport(imported);
        return false;
    }
    // Teams and adjudicators land together or not at all.
    JournaledChange change(tournament.folder);
    const ImportWrite written = writeImport(tournament, imported, prompter);
    if (written == ImportWrite::Refused)
        return false;
    const bool stored = written == ImportWrite::Written && commitWithRetry(change, prompter);
    if (!stored)
        change.discard();
    const bool loaded = loadRound(tournament, false, prompter);
    return stored && loaded;
}

} // namespace palavrine
