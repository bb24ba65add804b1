#pragma once

#include "registration/import_comparison.h"
#include "registration/import_identities.h"
#include "registration/import_kind.h"

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;

// The four columns of the review's changes grid, in their order.
enum class ImportColumn { Unchanged, Changed, Removed, Added };
inline constexpr int kImportColumnCount = 4;
inline constexpr const char* kImportColumnCaptions[kImportColumnCount] = {"Unchanged", "Changed", "Removed",
                                                                          "Added"};

// The review of an import ("Import team and adjudicator data"): how the imported list differs from the
// registered one, and the user's ways of taking a difference back, all applied to the import tournament
// only. The window renders it; OK writes the import with `renamed()`.
class ImportReview {
  public:
    ImportReview(const Tournament& current, Tournament& imported, ImportKind kind);

    ImportKind kind() const { return kind_; }
    const ImportComparison& comparison() const { return comparison_; }
    const std::vector<ImportItem>& column(ImportColumn column) const;
    // Rows of the changes grid: the longest column.
    int rowCount() const;
    // The cell's text: the name, for a renamed record "New (was Old)"; empty past the column's end.
    std::string cellText(ImportColumn column, int row) const;
    // "Changes of selected item:" rows for the cell; empty for an empty cell.
    std::vector<ImportDetail> details(ImportColumn column, int row) const;

    // The one entry of the cell's right-click menu: "Cancel changes - ", "Cancel removal - " or
    // "Cancel addition - " and the name; empty where nothing can be taken back.
    std::string takeBackText(ImportColumn column, int row) const;
    // Takes the difference back in the import (the registered values copied in, the addition dropped)
    // and compares again. False for a cell without one.
    bool takeBack(ImportColumn column, int row);

    // An added record dragged onto a removed one: the same record renamed. It shows under "Changed", and
    // OK keeps the registered record's identity for it. False unless both cells hold a record.
    bool dropAddedOnRemoved(int addedRow, int removedRow);
    const std::vector<RenamedRecord>& renamed() const { return renamed_; }

  private:
    void compare();
    const ImportItem* item(ImportColumn column, int row) const;

    const Tournament& current_;
    Tournament& imported_;
    ImportKind kind_;
    ImportComparison comparison_;
    std::vector<RenamedRecord> renamed_;
};

} // namespace palavrine
