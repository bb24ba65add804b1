#include "tabroom/accept_import.h"

#include "registration/data_import.h"
#include "tabroom/round_loading.h"

namespace palavrine {

bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter) {
    const ImportWrite written = writeImport(tournament, imported, prompter);
    if (written == ImportWrite::Refused)
        return false;
    const bool loaded = loadRound(tournament, false, prompter);
    return written == ImportWrite::Written && loaded;
}

} // namespace palavrine
