#pragma once

#include <cstdint>
#include <vector>

namespace palavrine {

struct Tournament;

// A registered record that the review paired with an imported one of another name: one record renamed.
struct RenamedRecord {
    int32_t currentIdent = -1;  // `ident` or `id` in the open tournament
    int32_t importedIdent = -1; // `ident` or `id` in the import
};

// Before an import is written: every imported team or adjudicator that stands for a registered one (the
// same name, or paired in `renamed`) takes its `ident` / `id` and what the text cannot carry (a team's
// second institution; an adjudicator's third and fourth institutions, attributes and team conflicts).
// The others get identifiers above every one in use, so that a conflict never comes to name another
// team after a re-import or a removal.
void keepIdentities(const Tournament& current, Tournament& imported,
                    const std::vector<RenamedRecord>& renamed);

// The ident a new team should get: above every team's and above every team an adjudicator's conflict
// still names (a removed team's ident stays taken while a conflict points at it).
int32_t nextFreeTeamIdent(const Tournament& tournament);

} // namespace palavrine
