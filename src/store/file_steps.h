#pragma once

// The steps by which the store changes files on disk, each checked and each failure kept with the
// system's own reason, and a seam through which a test can make any step fail as a full disk or a
// refused rename would, or stop the process there as a crash would.

#include <functional>
#include <string>
#include <string_view>

namespace palavrine {

enum class FileStep { Write, Sync, Rename, Remove };

// Why the last failed step of this thread failed, in the system's words ("No space left on device")
// or the store's own; empty when nothing failed since clearFileFailure.
const std::string& lastFileFailure();
void clearFileFailure();
void noteFileFailure(std::string reason);

// Test seam: called before every step; a non-zero result (an errno value) makes the step fail with it.
using FileStepHook = std::function<int(FileStep step, const std::string& path)>;
void setFileStepHook(FileStepHook hook);

// The steps. Each returns false on failure, with lastFileFailure set.
// A new file beside `target` named target + ".tmp-XXXXXX", written whole and (when `sync`) flushed to
// disk; its name, or empty on failure (nothing left behind).
std::string writeTemporaryFile(const std::string& target, std::string_view content, bool sync);
bool renameFile(const std::string& from, const std::string& to);
// Removes a file; one that is not there counts as removed.
bool removeFile(const std::string& path);
// Flushes a folder's entries (made, renamed, removed files) to disk.
bool syncFolder(const std::string& folder);

// Whether `name` is one of the temporary names writeTemporaryFile gives.
bool isTemporaryFileName(std::string_view name);

} // namespace palavrine
