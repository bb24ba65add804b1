/*
 * Holds the state of an import review: the comparison of the import against the registered list,
 * plus the rename pairs the user made by dragging. Each edit changes only the import tournament or
 * renamed_; this covers taking a difference back and pairing an added record with a removed one.
 * compare() then rebuilds the comparison and reapplies the pairs. ListReview binds one record
 * type's registered and imported lists, so the same code serves teams and adjudicators. Items
 * carry list indexes, so they hold only until the next compare().
 */
#include "registration/import_review.h"

#include "model/tournament.h"

#include <algorithm>

namespace palavrine {

namespace {

// Everything of the registered record but its identifier, as "Cancel removal" and "Cancel changes" copy.
void copyValues(const Team& from, Team& to) {
    // The target's ident is saved and restored around the whole-record assignment, so the import
    // keeps its own identifier while taking every other field, name included, from the registered
    // team.
    const int32_t ident = to.ident;
    to = from;
    to.ident = ident;
}

void copyValues(const Adjudicator& from, Adjudicator& to) {
    const int32_t id = to.id;
    to = from;
    to.id = id;
    // The copy is detached from the registered adjudicator's debate assignment: no debate pointer
    // and panel position -1.
    to.assignedDebate = nullptr;
    to.panelPosition = -1;
}

Team* appendCopy(Tournament& tournament, const Team& from) {
    // The team gets a fresh ident from the import's counter before the copy, since copyValues
    // keeps the target's ident. A null from appendBlankTeam is passed back, and takeBack then
    // reports false.
    Team* team = tournament.appendBlankTeam();
    if (team) {
        team->ident = tournament.nextTeamId++;
        copyValues(from, *team);
    }
    return team;
}

Adjudicator* appendCopy(Tournament& tournament, const Adjudicator& from) {
    // No id is set here; copyValues keeps whatever id addAdjudicator gave the new record.
    Adjudicator* adjudicator = tournament.addAdjudicator();
    if (adjudicator)
        copyValues(from, *adjudicator);
    return adjudicator;
}

int32_t identOf(const Team& team) {
    return team.ident;
}
int32_t identOf(const Adjudicator& adjudicator) {
    return adjudicator.id;
}

template <typename Record> int indexOf(const std::vector<std::unique_ptr<Record>>& list, int32_t ident) {
    for (std::size_t index = 0; index < list.size(); ++index)
        if (identOf(*list[index]) == ident)
            return static_cast<int>(index);
    return -1;
}

// Recomputed after every team takeBack, since restoring, re-adding or dropping a team can change
// how many are active.
void countActive(Tournament& tournament) {
    tournament.activeTeamCount = static_cast<int32_t>(std::count_if(
        tournament.teams.begin(), tournament.teams.end(), [](const auto& team) { return team->active; }));
}

// The review's operations written once for both lists.
template <typename Record> struct ListReview {
    const std::vector<std::unique_ptr<Record>>& current;
    std::vector<std::unique_ptr<Record>>& imported;
    Tournament& importedTournament;

    const Record* before(const ImportItem& item) const {
        return item.currentIndex >= 0 ? current[static_cast<std::size_t>(item.currentIndex)].get() : nullptr;
    }
    Record* after(const ImportItem& item) const {
        return item.importedIndex >= 0 ? imported[static_cast<std::size_t>(item.importedIndex)].get()
                                       : nullptr;
    }
    // Both dereference without a check, so they need an item whose index on that side is set: a
    // Removed item for currentIdent, an Added item for importedIdent.
    int32_t currentIdent(const ImportItem& item) const { return identOf(*before(item)); }
    int32_t importedIdent(const ImportItem& item) const { return identOf(*after(item)); }

    bool takeBack(ImportColumn column, const ImportItem& item) {
        switch (column) {
        case ImportColumn::Changed:
            // Cancel changes overwrites the imported record with the registered values, its name
            // included.
            copyValues(*before(item), *after(item));
            return true;
        case ImportColumn::Removed:
            // Cancel removal appends a copy of the registered record to the import; the next
            // comparison matches it by name.
            return appendCopy(importedTournament, *before(item)) != nullptr;
        case ImportColumn::Added:
            // Cancel addition erases the imported record; later imported indexes shift, which the
            // following compare() absorbs.
            imported.erase(imported.begin() + item.importedIndex);
            return true;
        case ImportColumn::Unchanged:
            break;
        }
        return false;
    }

    // Moves each renamed pair from "Removed" and "Added" to the end of "Changed"; a pair whose records
    // are no longer both there is forgotten.
    void applyRenames(ImportComparison& comparison, std::vector<RenamedRecord>& renamed) const {
        std::vector<RenamedRecord> kept;
        for (const RenamedRecord& pair : renamed) {
            // Pairs are stored by identifier rather than index, so they survive the index shifts
            // of erases and appends. An identifier no longer found gives -1, and the pair is
            // dropped.
            const int currentIndex = indexOf(current, pair.currentIdent);
            const int importedIndex = indexOf(imported, pair.importedIdent);
            auto removed =
                std::find_if(comparison.removed.begin(), comparison.removed.end(),
                             [&](const ImportItem& item) { return item.currentIndex == currentIndex; });
            auto added =
                std::find_if(comparison.added.begin(), comparison.added.end(),
                             [&](const ImportItem& item) { return item.importedIndex == importedIndex; });
            // A pair is kept only while both records are still unmatched by name. For example,
            // registered "Ana" is paired with imported "Anna". Cancelling that change copies "Ana"
            // back, the plain comparison matches the name, and the pair disappears.
            if (currentIndex < 0 || importedIndex < 0 || removed == comparison.removed.end() ||
                added == comparison.added.end())
                continue;
            // The Changed item carries the imported name with the registered one as previousName,
            // which cellText renders as "Anna (was Ana)".
            comparison.changed.push_back({added->name, currentIndex, importedIndex, removed->name});
            comparison.removed.erase(removed);
            comparison.added.erase(added);
            kept.push_back(pair);
        }
        renamed = std::move(kept);
    }
};

} // namespace

ImportReview::ImportReview(const Tournament& current, Tournament& imported, ImportKind kind)
    : current_(current), imported_(imported), kind_(kind) {
    compare();
}

void ImportReview::compare() {
    if (kind_ == ImportKind::Teams) {
        comparison_ = compareTeams(current_, imported_);
        // Renames are reapplied after every fresh comparison, since matching by name knows nothing
        // of them.
        ListReview<Team>{current_.teams, imported_.teams, imported_}.applyRenames(comparison_, renamed_);
    } else {
        comparison_ = compareAdjudicators(current_, imported_);
        ListReview<Adjudicator>{current_.adjudicators, imported_.adjudicators, imported_}.applyRenames(
            comparison_, renamed_);
    }
}

const std::vector<ImportItem>& ImportReview::column(ImportColumn column) const {
    switch (column) {
    case ImportColumn::Changed:
        return comparison_.changed;
    case ImportColumn::Removed:
        return comparison_.removed;
    case ImportColumn::Added:
        return comparison_.added;
    case ImportColumn::Unchanged:
        break;
    }
    return comparison_.unchanged;
}

int ImportReview::rowCount() const {
    std::size_t rows = 0;
    // Columns are visited by casting 0..3 to ImportColumn, which depends on the enum's order
    // matching kImportColumnCount.
    for (int index = 0; index < kImportColumnCount; ++index)
        rows = std::max(rows, column(static_cast<ImportColumn>(index)).size());
    return static_cast<int>(rows);
}

const ImportItem* ImportReview::item(ImportColumn column, int row) const {
    const std::vector<ImportItem>& items = this->column(column);
    if (row < 0 || row >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<std::size_t>(row)];
}

std::string ImportReview::cellText(ImportColumn column, int row) const {
    const ImportItem* found = item(column, row);
    if (!found)
        return {};
    if (found->previousName.empty())
        return found->name;
    return found->name + " (was " + found->previousName + ")";
}

std::vector<ImportDetail> ImportReview::details(ImportColumn column, int row) const {
    const ImportItem* found = item(column, row);
    if (!found)
        return {};
    if (kind_ == ImportKind::Teams) {
        const ListReview<Team> list{current_.teams, imported_.teams, imported_};
        return teamImportDetails(list.before(*found), list.after(*found));
    }
    const ListReview<Adjudicator> list{current_.adjudicators, imported_.adjudicators, imported_};
    return adjudicatorImportDetails(list.before(*found), list.after(*found));
}

std::string ImportReview::takeBackText(ImportColumn column, int row) const {
    const ImportItem* found = item(column, row);
    if (!found)
        return {};
    switch (column) {
    case ImportColumn::Changed:
        return "Cancel changes - " + found->name;
    case ImportColumn::Removed:
        return "Cancel removal - " + found->name;
    case ImportColumn::Added:
        return "Cancel addition - " + found->name;
    case ImportColumn::Unchanged:
        break;
    }
    return {};
}

bool ImportReview::takeBack(ImportColumn column, int row) {
    const ImportItem* found = item(column, row);
    if (!found || column == ImportColumn::Unchanged)
        return false;
    // The item is copied because takeBack and compare() change the vectors that the returned
    // pointer points into.
    const ImportItem taken = *found;
    bool done = false;
    if (kind_ == ImportKind::Teams) {
        ListReview<Team> list{current_.teams, imported_.teams, imported_};
        done = list.takeBack(column, taken);
        countActive(imported_);
    } else {
        ListReview<Adjudicator> list{current_.adjudicators, imported_.adjudicators, imported_};
        done = list.takeBack(column, taken);
    }
    // A renamed record given back its registered values has its old name again: no longer a pair.
    if (column == ImportColumn::Changed && !taken.previousName.empty())
        std::erase_if(renamed_, [&](const RenamedRecord& pair) {
            // The pair is found by the registered record's identifier, read through the copied
            // item's currentIndex, which still indexes the unchanged registered list.
            return kind_ == ImportKind::Teams
                       ? pair.currentIdent == current_.team(taken.currentIndex).ident
                       : pair.currentIdent ==
                             current_.adjudicators[static_cast<std::size_t>(taken.currentIndex)]->id;
        });
    // The comparison is rebuilt even when takeBack failed, so the grid always shows the import as
    // it now stands.
    compare();
    return done;
}

bool ImportReview::dropAddedOnRemoved(int addedRow, int removedRow) {
    const ImportItem* added = item(ImportColumn::Added, addedRow);
    const ImportItem* removed = item(ImportColumn::Removed, removedRow);
    if (!added || !removed)
        return false;
    if (kind_ == ImportKind::Teams) {
        const ListReview<Team> list{current_.teams, imported_.teams, imported_};
        // No check is made for an existing pair of either record. applyRenames keeps only pairs
        // whose records both still sit in Removed and Added, so a later pair reusing an
        // already-paired record is dropped at once.
        renamed_.push_back({list.currentIdent(*removed), list.importedIdent(*added)});
    } else {
        const ListReview<Adjudicator> list{current_.adjudicators, imported_.adjudicators, imported_};
        renamed_.push_back({list.currentIdent(*removed), list.importedIdent(*added)});
    }
    compare();
    return true;
}

} // namespace palavrine
