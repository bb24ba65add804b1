/*
 * Performs the store's file steps: temporary write, fsync, rename, remove and folder sync. Each
 * step first asks an optional hook, which can inject an errno value. The reason for any failure is
 * kept in a thread-local string. fail() sets both that string and errno, so a caller may read
 * either one. writeTemporaryFile makes the sibling file that renameFile later moves over the
 * target.
 */
#include "store/file_steps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palavrine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryTail = 6; // the XXXXXX of mkstemp

// The failure reason is per thread, but the hook below is shared by every thread.
thread_local std::string failure;
FileStepHook hook;

// The seam first, then the real step; either failure is kept with its reason.
int injected(FileStep step, const std::string& path) {
    // With no hook installed, 0 means no injected failure and the real step runs.
    return hook ? hook(step, path) : 0;
}

// Returns false so that callers can write "return fail(...)" or "... || fail(errno)".
bool fail(int error) {
    failure = std::strerror(error);
    errno = error;
    return false;
}

bool writeAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        // Nothing written for a non-empty request would only repeat forever.
        if (written == 0)
            return fail(ENOSPC);
        // A partial write moves the pointer forward and loops until every byte is out; empty
        // content writes nothing and succeeds.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool syncDescriptor(int fd, const std::string& path) {
    if (const int error = injected(FileStep::Sync, path))
        return fail(error);
    return ::fsync(fd) == 0 || fail(errno);
}

} // namespace

const std::string& lastFileFailure() {
    return failure;
}

void clearFileFailure() {
    failure.clear();
}

void noteFileFailure(std::string reason) {
    failure = std::move(reason);
}

void setFileStepHook(FileStepHook newHook) {
    hook = std::move(newHook);
}

std::string writeTemporaryFile(const std::string& target, std::string_view content, bool sync) {
    std::string temporary = target + std::string(kTemporaryMark) + "XXXXXX";
    // The hook is given the target path, because the temporary name is known only after mkstemp.
    if (const int error = injected(FileStep::Write, target)) {
        fail(error);
        return {};
    }
    // mkstemp fills in the XXXXXX in place, so afterwards temporary holds the real file name.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        fail(errno);
        return {};
    }
    // Keep the permissions an ordinary new file would get (mkstemp makes it private).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool ok = writeAll(fd, content) && (!sync || syncDescriptor(fd, target));
    // Keeps the errno of a failed write or sync, so that the close and unlink below do not
    // overwrite it for the caller.
    const int saved = errno;
    // A close failure counts only when every earlier step succeeded; otherwise the earlier reason
    // is kept.
    if (::close(fd) != 0 && ok)
        ok = fail(errno);
    if (ok)
        return temporary;
    ::unlink(temporary.c_str());
    errno = saved;
    return {};
}

bool renameFile(const std::string& from, const std::string& to) {
    if (const int error = injected(FileStep::Rename, to))
        return fail(error);
    return std::rename(from.c_str(), to.c_str()) == 0 || fail(errno);
}

bool removeFile(const std::string& path) {
    if (const int error = injected(FileStep::Remove, path))
        return fail(error);
    // ENOENT counts as success, so removing the same file twice does no harm.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT || fail(errno);
}

bool syncFolder(const std::string& folder) {
    // An empty folder name means the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    const bool ok = syncDescriptor(fd, folder);
    ::close(fd);
    return ok;
}

bool isTemporaryFileName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    // The mark must follow a non-empty name, and exactly six characters must come after it; for
    // "teams.dat.tmp-a1B2c3" the mark is at 9 and the size is 9+5+6=20.
    return mark != std::string_view::npos && mark > 0 &&
           name.size() == mark + kTemporaryMark.size() + kTemporaryTail;
}

} // namespace palavrine
