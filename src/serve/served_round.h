#pragma once

#include "serve/draw_snapshot.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace palavrine {

// The current round as the views show it, with the pages that do not depend on the request made once.
struct ServedRound {
    bool settingsRead = false; // false: no tournament could be read at all
    DrawSnapshot snapshot;
    // [0] without the motion, [1] with it; each also compressed once, not for every phone.
    std::string drawPage[2];
    std::string drawJson[2];
    std::string drawPageGzip[2];
    std::string drawJsonGzip[2];
};

// What a reader sees of the tournament's files: the settings file and every file of "Data", by name,
// size, modification time and file number. A save replaces files, so any save changes it.
struct FileStamp {
    std::string name;
    int64_t size = 0;
    int64_t modified = 0; // nanoseconds
    uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};
std::vector<FileStamp> tournamentStamps(const std::string& settingsPath);

// The current round of one tournament, read again only when its files have changed, so that a hall full
// of phones costs one read per new draw. Safe to call from many threads at once; it never takes the
// tab room's writer lock and never writes.
class ServedRoundCache {
  public:
    explicit ServedRoundCache(std::string settingsPath);
    const std::string& settingsPath() const { return settingsPath_; }
    std::shared_ptr<const ServedRound> current();

  private:
    std::string settingsPath_;
    std::mutex mutex_;
    std::vector<FileStamp> stamps_;
    std::shared_ptr<const ServedRound> round_;
};

} // namespace palavrine
