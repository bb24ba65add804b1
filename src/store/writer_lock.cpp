#include "store/writer_lock.h"

#include "store/file_steps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace palavrine {

// The lock of one lock file, shared by every WriterLock of this process for it.
struct WriterLock::Held {
    int fd = -1;
    ~Held() { ::close(fd); }
};

namespace {

using FileKey = std::pair<dev_t, ino_t>;

std::map<FileKey, std::weak_ptr<WriterLock::Held>>& heldLocks() {
    static std::map<FileKey, std::weak_ptr<WriterLock::Held>> locks;
    return locks;
}

// A record lock rides along with flock only to tell other processes the holder's process id, which
// flock cannot.
void markHolder(int fd) {
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    ::fcntl(fd, F_SETLK, &record);
}

int holderOf(int fd) {
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &record) != 0 || record.l_type == F_UNLCK)
        return 0;
    return static_cast<int>(record.l_pid);
}

} // namespace

std::unique_ptr<WriterLock> WriterLock::take(const std::string& folder, int& holder) {
    holder = -1;
    const std::string path = folder + kWriterLockFile;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        noteFileFailure(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    const FileKey key{info.st_dev, info.st_ino};
    if (const std::shared_ptr<Held> held = heldLocks()[key].lock()) {
        // This process holds it already. Closing the second descriptor drops the process's record
        // lock on the file, so it is set again.
        ::close(fd);
        markHolder(held->fd);
        holder = 0;
        return std::unique_ptr<WriterLock>(new WriterLock(held));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        holder = error == EWOULDBLOCK ? holderOf(fd) : -1;
        if (holder < 0)
            noteFileFailure(std::strerror(error));
        ::close(fd);
        return nullptr;
    }
    markHolder(fd);
    auto held = std::make_shared<Held>();
    held->fd = fd;
    heldLocks()[key] = held;
    holder = 0;
    return std::unique_ptr<WriterLock>(new WriterLock(std::move(held)));
}

WriterLock::~WriterLock() = default;

} // namespace palavrine
