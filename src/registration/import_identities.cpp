/*
 * Before an import is written, gives each imported team or adjudicator the identifier of the
 * registered record it stands for, and fresh identifiers to the rest. keepListIdentities first
 * resolves every imported record's partner: a renamed pair, or else the first registered record of
 * the same name. Only then does it hand out identifiers, so the pair lookup still sees the
 * imported records' original idents.
 */
#include "registration/import_identities.h"

#include "model/tournament.h"

#include <algorithm>
#include <set>

namespace palavrine {

namespace {

int32_t identOf(const Team& team) {
    return team.ident;
}
int32_t identOf(const Adjudicator& adjudicator) {
    return adjudicator.id;
}
void setIdent(Team& team, int32_t ident) {
    team.ident = ident;
}
void setIdent(Adjudicator& adjudicator, int32_t id) {
    adjudicator.id = id;
}

// The text carries no second institution for teams, so the partner's value replaces whatever the
// reader set.
void keepUncarried(const Team& current, Team& imported) {
    imported.home[1] = current.home[1];
}

void keepUncarried(const Adjudicator& current, Adjudicator& imported) {
    imported.home[2] = current.home[2];
    imported.home[3] = current.home[3];
    imported.attrib = current.attrib;
    imported.teamconflict = current.teamconflict;
}

// A renamed pair is checked before the name, so a pair overrides a same-named registered record;
// null when neither finds one.
template <typename Record>
const Record* partnerOf(const std::vector<std::unique_ptr<Record>>& current, const Record& imported,
                        const std::vector<RenamedRecord>& renamed) {
    for (const RenamedRecord& pair : renamed)
        if (pair.importedIdent == identOf(imported))
            for (const auto& record : current)
                if (identOf(*record) == pair.currentIdent)
                    return record.get();
    for (const auto& record : current)
        if (record->name.view() == imported.name.view())
            return record.get();
    return nullptr;
}

template <typename Record>
void keepListIdentities(const std::vector<std::unique_ptr<Record>>& current,
                        std::vector<std::unique_ptr<Record>>& imported, int32_t next,
                        const std::vector<RenamedRecord>& renamed) {
    // The partners are found first: the imported idents are still the text's line numbers then.
    std::vector<const Record*> partners;
    for (const auto& record : imported)
        partners.push_back(partnerOf(current, *record, renamed));
    std::set<int32_t> given;
    for (std::size_t index = 0; index < imported.size(); ++index) {
        Record& record = *imported[index];
        const Record* partner = partners[index];
        // Each registered identifier goes to at most one imported record. When two imported
        // records share a partner (duplicate names, or a pair and a name), the first in import
        // order keeps it and the later one gets a fresh ident.
        if (partner && given.insert(identOf(*partner)).second) {
            setIdent(record, identOf(*partner));
            keepUncarried(*partner, record);
        } else {
            // Fresh identifiers count up from next: with next 15, two unmatched records get 15 and
            // 16.
            setIdent(record, next++);
        }
    }
}

} // namespace

int32_t nextFreeTeamIdent(const Tournament& tournament) {
    // The start lies above the largest team ident, the stored nextTeamId and any ident a conflict
    // list still names; negative conflict entries are skipped. For example, largest 9, nextTeamId
    // 8 and a conflict naming 12 give 13.
    int32_t next = tournament.teams.empty() ? 0 : tournament.largestTeamId() + 1;
    next = std::max(next, tournament.nextTeamId);
    for (const auto& adjudicator : tournament.adjudicators)
        for (int32_t ident : adjudicator->teamconflict)
            if (ident >= 0)
                next = std::max(next, ident + 1);
    return next;
}

void keepIdentities(const Tournament& current, Tournament& imported,
                    const std::vector<RenamedRecord>& renamed) {
    if (!imported.teams.empty()) {
        keepListIdentities(current.teams, imported.teams, nextFreeTeamIdent(current), renamed);
        // The import's counter is set one past its own largest ident after reassignment, so later
        // appends cannot reuse a kept one.
        imported.nextTeamId = imported.largestTeamId() + 1;
    }
    if (!imported.adjudicators.empty()) {
        // Adjudicators start above the largest registered id and nextAdjudicatorId; no conflict
        // list is scanned for them.
        const int32_t next = current.adjudicators.empty() ? 0 : current.largestAdjudicatorId() + 1;
        keepListIdentities(current.adjudicators, imported.adjudicators,
                           std::max(next, current.nextAdjudicatorId), renamed);
        imported.nextAdjudicatorId = imported.largestAdjudicatorId() + 1;
    }
}

} // namespace palavrine
