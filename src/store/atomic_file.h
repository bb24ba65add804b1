#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// Whether a replaced file reaches the disk before it takes the old one's place.
enum class Durability {
    Synced,   // data files: a crash right after the write must find the new copy or the old one
    Unsynced, // pages: made again from the data files, and a publishing run writes dozens of them
};

// Replaces `path` with `content` so that a reader never sees half a file and a crash or a full disk
// never destroys the previous copy: a temporary file in the same folder is written, flushed to disk
// (when Synced) and renamed over the old one. False (and the old file untouched) when any step fails,
// with lastFileFailure (store/file_steps.h) saying why. Inside a JournaledChange a synced write of a
// file of its tournament is only staged, and lands when the change is committed.
bool writeFileAtomically(const std::string& path, std::string_view content,
                         Durability durability = Durability::Synced);

// The whole file into `content`; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content);

bool fileExists(const std::string& path);
// A file, folder or anything else by that name.
bool pathExists(const std::string& path);
bool folderExists(const std::string& path);

} // namespace palavrine
