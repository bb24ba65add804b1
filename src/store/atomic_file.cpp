/*
 * Replaces files by writing a temporary sibling and renaming it over the target, or hands synced
 * writes to an open JournaledChange that covers the path. It also reads whole files and tests
 * whether a path exists.
 */
#include "store/atomic_file.h"

#include "store/file_steps.h"
#include "store/journaled_change.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace palavrine {

bool writeFileAtomically(const std::string& path, std::string_view content, Durability durability) {
    const bool synced = durability == Durability::Synced;
    // Only synced writes are staged, so unsynced page writes go straight to their files even while
    // a change is open.
    if (JournaledChange* change = JournaledChange::current(); change && synced && change->covers(path))
        return change->stage(path, content);
    const std::string temporary = writeTemporaryFile(path, content, synced);
    if (temporary.empty())
        return false;
    if (renameFile(temporary, path))
        return true;
    ::unlink(temporary.c_str());
    return false;
}

bool readWholeFile(const std::string& path, std::string& content) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // A folder can be opened read-only, so it is refused here rather than failing later at read.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Cleared only after the open and the check succeed, so a missing file leaves the caller's
    // content as it was.
    content.clear();
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link still counts as present.
    return ::lstat(path.c_str(), &info) == 0;
}

bool folderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace palavrine
