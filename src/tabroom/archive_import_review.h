#pragma once

#include "registration/import_comparison.h"
#include "registration/import_identities.h"
#include "tabroom/command_outcome.h"

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// The review of an archive import: its teams, adjudicators and venues against the registered ones.
struct ArchiveComparison {
    ImportComparison teams;
    ImportComparison adjudicators;
    ImportComparison venues;
};

ArchiveComparison compareArchiveImport(const Tournament& tournament, const Tournament& imported);

// OK of the review of an archive import, the one place where it writes, after the writer's guard
// (ensureWritableRound): asks "Write updated venues to disk?" when the archive has venues (a
// registered venue of the same name keeps its special-needs mark), then "Write updated adjudicators
// to disk?" and "Write updated teams to disk?" as the text import's OK does; what was confirmed lands
// as one change, all or nothing, and the round is loaded again. `renamed` are the review window's
// paired records. False when the import is not allowed, the round may not be written, or a write was
// given up (each told); then nothing was changed.
bool acceptArchiveImport(Tournament& tournament, Tournament& imported, Prompter& prompter,
                         const std::vector<RenamedRecord>& renamed = {});

// palavrine-cli import-archive: opens the tournament at `path` to change it (openTournamentToChange), reads
// the archive `file` into an import tournament (importArchiveFile), compares it (`comparison`) and runs the
// review's OK with `review` answering its questions. Refused "no teams, adjudicators or venues found in
// 'FILE'; nothing was written"; the other refusals are told through `prompter`.
CommandOutcome importArchive(Tournament& tournament, const std::string& path, const std::string& file,
                             Prompter& prompter, Prompter& review, ArchiveComparison& comparison);

} // namespace palavrine
