#pragma once

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
struct Team;
struct Adjudicator;

// How an import differs from the registered list, as the review of an import shows it. Records are
// matched by exact name (the first record of that name in each list).
//   Unchanged: a registered record whose name occurs in the import with the compared values equal;
//   Changed:   the name occurs, some compared value differs;
//   Removed:   a registered record whose name does not occur in the import;
//   Added:     an imported record whose name matches no registered record.
// Teams compare both speakers and the first institution; adjudicators the first institution and class.

struct ImportItem {
    std::string name;         // UTF-8, as stored
    int currentIndex = -1;    // in the registered list; -1 for Added
    int importedIndex = -1;   // in the import; -1 for Removed
    std::string previousName; // a record the review paired under another name: its registered name
};

struct ImportComparison {
    std::vector<ImportItem> unchanged; // registered list order
    std::vector<ImportItem> changed;   // registered list order
    std::vector<ImportItem> removed;   // registered list order
    std::vector<ImportItem> added;     // import order

    bool hasDifferences() const { return !changed.empty() || !removed.empty() || !added.empty(); }
};

ImportComparison compareTeams(const Tournament& current, const Tournament& imported);
ImportComparison compareAdjudicators(const Tournament& current, const Tournament& imported);

// One line of the details of a selected item. A side without a record (removed or added) stays empty.
struct ImportDetail {
    std::string property;
    std::string before;
    std::string after;
};

// Rows "Debater 1", "Debater 2", "Institution 1", "Institution 2", "Special Needs", "Second Language",
// "Active"; flags as "Yes" or "No". Either record may be none.
std::vector<ImportDetail> teamImportDetails(const Team* before, const Team* after);
// Rows "Name", "Institution", "Class", "Special Needs".
std::vector<ImportDetail> adjudicatorImportDetails(const Adjudicator* before, const Adjudicator* after);

} // namespace palavrine
