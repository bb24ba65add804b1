#include "serve/served_round.h"

#include "serve/draw_views.h"
#include "serve/web_text.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace palavrine {

namespace {

// A read that overlaps a save may see some files before it and some after; it is repeated until the
// files stand still across the whole read, a few times at most.
constexpr int kReadAttempts = 4;

FileStamp stampOf(const std::string& name, const struct stat& status) {
    return FileStamp{name, static_cast<int64_t>(status.st_size),
                     static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                     static_cast<uint64_t>(status.st_ino)};
}

std::shared_ptr<const ServedRound> readServedRound(const std::string& settingsPath) {
    auto round = std::make_shared<ServedRound>();
    round->settingsRead = readDrawSnapshot(settingsPath, round->snapshot);
    if (round->settingsRead)
        for (int withMotion = 0; withMotion < 2; ++withMotion) {
            round->drawPage[withMotion] = drawPageHtml(round->snapshot, withMotion == 1, {});
            round->drawJson[withMotion] = drawJson(round->snapshot, withMotion == 1);
            round->drawPageGzip[withMotion] = gzipped(round->drawPage[withMotion]);
            round->drawJsonGzip[withMotion] = gzipped(round->drawJson[withMotion]);
        }
    return round;
}

} // namespace

std::vector<FileStamp> tournamentStamps(const std::string& settingsPath) {
    std::vector<FileStamp> stamps;
    struct stat status {};
    if (::stat(settingsPath.c_str(), &status) == 0)
        stamps.push_back(stampOf({}, status));
    const std::string data = std::filesystem::path(settingsPath).parent_path().string();
    const int folder = ::open((data.empty() ? std::string("Data") : data + "/Data").c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return stamps;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return stamps;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            stamps.push_back(stampOf(entry->d_name, status));
    }
    ::closedir(listing);
    std::sort(stamps.begin(), stamps.end(),
              [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
    return stamps;
}

ServedRoundCache::ServedRoundCache(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {}

std::shared_ptr<const ServedRound> ServedRoundCache::current() {
    std::lock_guard lock(mutex_);
    std::vector<FileStamp> before = tournamentStamps(settingsPath_);
    if (round_ && before == stamps_)
        return round_;
    std::shared_ptr<const ServedRound> round;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        round = readServedRound(settingsPath_);
        std::vector<FileStamp> after = tournamentStamps(settingsPath_);
        if (after == before) {
            round_ = std::move(round);
            stamps_ = std::move(after);
            return round_;
        }
        before = std::move(after);
    }
    // The files kept changing under every read: show the last read only when it is whole (else keep the
    // last good round), and read again on the next request.
    if (!round_ || (round->settingsRead && round->snapshot.readWhole))
        round_ = std::move(round);
    stamps_.clear();
    return round_;
}

} // namespace palavrine
