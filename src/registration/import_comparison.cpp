/*
 * Sorts registered and imported teams or adjudicators into the four comparison groups, and builds
 * the before/after detail rows for one selected item. compareLists walks the registered list in
 * order. It looks each name up in the import and files the record as removed, unchanged or changed
 * by a per-type value test. It then walks the import for names absent from the registered list.
 * The detail builders read fields through one lambda per row and leave a side empty when its
 * record is null.
 */
#include "registration/import_comparison.h"

#include "model/tournament.h"

#include <string_view>

namespace palavrine {

namespace {

// Teams may have fewer speakers than the import compares (a team size below 2); those count as empty.
std::string_view memberName(const Team& team, std::size_t index) {
    // An index past the team's members gives an empty view, so a one-speaker team compares equal
    // to an import whose second speaker is empty too.
    return index < team.members.size() ? team.members[index].name.view() : std::string_view();
}

// Only both speaker names and the first institution count. A team differing only in its second
// institution or its special-needs, second-language or active flags stays Unchanged, though the
// detail rows still show those fields.
bool sameTeamValues(const Team& current, const Team& imported) {
    return memberName(current, 0) == memberName(imported, 0) &&
           memberName(current, 1) == memberName(imported, 1) &&
           current.home[0].view() == imported.home[0].view();
}

bool sameAdjudicatorValues(const Adjudicator& current, const Adjudicator& imported) {
    return current.home[0].view() == imported.home[0].view() &&
           current.adjudicatorClass == imported.adjudicatorClass;
}

// Linear search returning the first record with exactly this name, or -1; when a name is
// duplicated, the later records are never matched.
template <typename Record>
int indexByName(const std::vector<std::unique_ptr<Record>>& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index)
        if (list[index]->name.view() == name)
            return static_cast<int>(index);
    return -1;
}

template <typename Record, typename SameValues>
ImportComparison compareLists(const std::vector<std::unique_ptr<Record>>& current,
                              const std::vector<std::unique_ptr<Record>>& imported, SameValues sameValues) {
    ImportComparison comparison;
    for (std::size_t index = 0; index < current.size(); ++index) {
        const Record& record = *current[index];
        ImportItem item{
            record.name.str(), static_cast<int>(index), indexByName(imported, record.name.view()), {}};
        // importedIndex is -1 exactly when the name was not found, which selects Removed before
        // any values are compared.
        if (item.importedIndex < 0)
            comparison.removed.push_back(item);
        else if (sameValues(record, *imported[static_cast<std::size_t>(item.importedIndex)]))
            comparison.unchanged.push_back(item);
        else
            comparison.changed.push_back(item);
    }
    // Each imported record whose name matches no registered record is Added with currentIndex -1.
    // Both passes are quadratic: 200 registered against 200 imported records make up to 80,000
    // name comparisons.
    for (std::size_t index = 0; index < imported.size(); ++index) {
        const Record& record = *imported[index];
        if (indexByName(current, record.name.view()) < 0)
            comparison.added.push_back({record.name.str(), -1, static_cast<int>(index), {}});
    }
    return comparison;
}

std::string yesNo(bool flag) {
    return flag ? "Yes" : "No";
}

template <typename Record, typename Value>
ImportDetail detail(std::string property, const Record* before, const Record* after, Value value) {
    return {std::move(property), before ? value(*before) : std::string(),
            after ? value(*after) : std::string()};
}

} // namespace

ImportComparison compareTeams(const Tournament& current, const Tournament& imported) {
    return compareLists(current.teams, imported.teams, sameTeamValues);
}

ImportComparison compareAdjudicators(const Tournament& current, const Tournament& imported) {
    return compareLists(current.adjudicators, imported.adjudicators, sameAdjudicatorValues);
}

std::vector<ImportDetail> teamImportDetails(const Team* before, const Team* after) {
    return {
        detail("Debater 1", before, after, [](const Team& t) { return std::string(memberName(t, 0)); }),
        detail("Debater 2", before, after, [](const Team& t) { return std::string(memberName(t, 1)); }),
        detail("Institution 1", before, after, [](const Team& t) { return t.home[0].str(); }),
        detail("Institution 2", before, after, [](const Team& t) { return t.home[1].str(); }),
        detail("Special Needs", before, after, [](const Team& t) { return yesNo(t.special); }),
        detail("Second Language", before, after, [](const Team& t) { return yesNo(t.esl); }),
        detail("Active", before, after, [](const Team& t) { return yesNo(t.active); }),
    };
}

std::vector<ImportDetail> adjudicatorImportDetails(const Adjudicator* before, const Adjudicator* after) {
    return {
        detail("Name", before, after, [](const Adjudicator& a) { return a.name.str(); }),
        detail("Institution", before, after, [](const Adjudicator& a) { return a.home[0].str(); }),
        detail("Class", before, after,
               [](const Adjudicator& a) { return std::to_string(a.adjudicatorClass); }),
        detail("Special Needs", before, after, [](const Adjudicator& a) { return yesNo(a.special); }),
    };
}

} // namespace palavrine
