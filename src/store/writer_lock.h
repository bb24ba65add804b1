#pragma once

#include "model/tournament.h"

#include <memory>
#include <string>

namespace palavrine {

// The lock file in the tournament folder; it stays empty.
inline constexpr const char* kWriterLockFile = ".palavrine.lock";

// One writer at a time: an advisory lock on the lock file, taken without waiting and held while any
// WriterLock of this process for that folder lives. It is a lock between processes (each program
// holds one tournament); the kernel drops it with the process, so a crash never leaves a tournament
// locked. Readers never take it.
class WriterLock : public TournamentLock {
  public:
    // Takes the lock of the tournament `folder` (with a trailing "/"). None when another process holds
    // it: `holder` is then its process id (0 when that is not known); or when the lock file cannot be
    // made or locked: `holder` is -1 and lastFileFailure says why.
    static std::unique_ptr<WriterLock> take(const std::string& folder, int& holder);
    ~WriterLock() override;
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    struct Held;

  private:
    explicit WriterLock(std::shared_ptr<Held> held) : m_held(std::move(held)) {}
    std::shared_ptr<Held> m_held;
};

} // namespace palavrine
