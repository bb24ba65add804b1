#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// The journal of a change being put in place, relative to the tournament folder.
inline constexpr const char* kJournalFile = "Data/change.journal";

// A change of several data files of one tournament that lands whole or not at all, even when the
// process dies half way. While one is open, every synced write (writeFileAtomically) of the settings
// file or a "Data" file of its tournament is staged: written and flushed beside its target under a
// temporary name, the target untouched. commit() records the set in the journal, flushed to disk, and
// only then renames each staged file into place, removes what the change deletes and removes the
// journal. A commit cut short is finished from its journal when the tournament is opened again
// (finishInterruptedChange); a change that never reached its journal leaves only temporary files,
// which are removed then. One change at a time per thread: a change opened inside another joins it.
class JournaledChange {
  public:
    // `folder`: the tournament folder, absolute, with a trailing "/".
    explicit JournaledChange(std::string folder);
    // A change that was not committed is discarded: its staged files are removed.
    ~JournaledChange();
    JournaledChange(const JournaledChange&) = delete;
    JournaledChange& operator=(const JournaledChange&) = delete;

    // The change open on this thread, if any.
    static JournaledChange* current();

    // Whether `path` is a file the change can stage: the settings file or a file of "Data".
    bool covers(const std::string& path) const;
    // Stages `content` for `path` (a covered path); false when it cannot be written (lastFileFailure).
    bool stage(const std::string& path, std::string_view content);
    // A covered file the change deletes.
    void removeWithChange(const std::string& path);

    enum class Outcome {
        Done,           // every file in place
        NothingChanged, // the journal could not be written: commit() may be tried again
        Unfinished,     // recorded, but a step after the journal failed: finish() again, or the next open
    };
    [[nodiscard]] Outcome commit();
    // Gives the change up: its staged files are removed and nothing is changed.
    void discard();
    // After Unfinished: the remaining steps again; true when the change is now complete.
    [[nodiscard]] bool finish();
    // Relative to the folder: the file whose step failed last.
    const std::string& failedFile() const { return m_failedFile; }

    // Staged or removed, relative to the folder: the journal's entries in order.
    struct Entry {
        std::string temporary; // empty: the target is removed
        std::string target;
    };

  private:
    std::string relative(const std::string& path) const;

    std::string m_folder;
    JournaledChange* m_outer = nullptr;
    bool m_open = true; // staging or not yet committed
    std::vector<Entry> m_entries;
    std::string m_failedFile;
};

// Whether a process left a journal or temporary files behind in the tournament `folder`.
bool hasInterruptedChange(const std::string& folder);
// Finishes the change a journal left behind records and removes the temporary files no journal names
// (in the tournament folder, "Data", "Registration" and the round folders). Only for the writer of
// the tournament. False when a step failed: `failedFile` names it and lastFileFailure says why.
bool finishInterruptedChange(const std::string& folder, std::string& failedFile);

} // namespace palavrine
