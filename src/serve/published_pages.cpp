/*
 * Serves the published part of a tournament folder read-only: it lists "Registration" and the
 * "Round N - BRANCH" folders with their HTML pages, and it reads one requested file after checking
 * every path segment. Below the tournament folder, each folder and file is opened relative to the
 * descriptor of the one above it, without following links. withheld applies PageRules to both the
 * listing and the reads. Descriptor closes each opened descriptor on every return path.
 */
#include "serve/published_pages.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palavrine {

namespace {

// Only this folder and the round folders are listed or read inside the tournament folder. The
// stylesheet is the one file served from its top.
constexpr std::string_view kRegistration = "Registration";
constexpr std::string_view kStylesheet = "palavrine.css";
// Slides are the largest files of a round folder; anything far beyond them is not served.
constexpr off_t kLargestFile = 64 * 1024 * 1024;

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    // -1 holds no descriptor, and only non-negative ones are closed. Copying is deleted so that
    // each descriptor is closed exactly once.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Suffixes match case-sensitively, so "page.HTML" falls back to application/octet-stream.
std::string contentTypeOf(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".rtf", "application/rtf"},
        {".pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
        {".pdf", "application/pdf"},
    };
    for (const auto& [extension, type] : kTypes)
        if (endsWith(name, extension))
            return std::string(type);
    return "application/octet-stream";
}

// Rejects empty segments (from "a//b" or a trailing slash), every name starting with '.' (which
// covers "." and ".."), any control byte including NUL and DEL, and slashes.
bool acceptableSegment(std::string_view segment) {
    if (segment.empty() || segment.front() == '.')
        return false;
    return std::none_of(segment.begin(), segment.end(), [](char c) {
        return c == '\\' || c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

// Only round folders can be withheld. Example: with currentRound 3 and the motion hidden, "Round 2
// - main" is served, while "Round 3 - main" and "Round 4 - main" are withheld.
bool withheld(std::string_view folder, const PageRules& rules) {
    const int round = roundOfFolder(folder);
    return round > 0 && round >= rules.currentRound && !rules.showMotion;
}

// The entries of a directory opened at `fd` (which the listing takes over) that are of `type`
// (S_IFDIR or S_IFREG) by lstat, so links never count.
std::vector<std::string> entriesOf(int fd, mode_t type) {
    std::vector<std::string> names;
    // fdopendir takes over fd. So fd is closed here when fdopendir fails, and by closedir
    // otherwise. fstatat keeps using fd until then.
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return names;
    }
    struct stat status {};
    while (const dirent* entry = ::readdir(listing))
        if (entry->d_name[0] != '.' && ::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            (status.st_mode & S_IFMT) == type)
            names.emplace_back(entry->d_name);
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

int openFolder(int at, const std::string& name) {
    return ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

// Example: "Round 12 - main" gives 12. "Round 03 - main" (leading zero), "Round 3 - " (empty
// branch), "Round 3-main" and a number too large for int all give 0.
int roundOfFolder(std::string_view name) {
    constexpr std::string_view kPrefix = "Round ";
    if (name.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    const char* digits = name.data() + kPrefix.size();
    const char* end = name.data() + name.size();
    int round = 0;
    const auto [rest, error] = std::from_chars(digits, end, round);
    if (error != std::errc() || rest == digits || *digits == '0' || round <= 0)
        return 0;
    const std::string_view tail(rest, static_cast<std::size_t>(end - rest));
    return tail.size() > 3 && tail.substr(0, 3) == " - " ? round : 0;
}

std::vector<PublishedFolder> publishedFolders(const std::string& tournamentFolder, const PageRules& rules) {
    std::vector<PublishedFolder> folders;
    Descriptor root(::open(tournamentFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0)
        return folders;
    // entriesOf closes the descriptor it receives, so it gets a duplicate and root stays open for
    // opening each folder by name.
    for (const std::string& name : entriesOf(::dup(root.get()), S_IFDIR)) {
        if (name != kRegistration && roundOfFolder(name) == 0)
            continue;
        PublishedFolder folder{name, {}, withheld(name, rules)};
        // A withheld folder is still listed, but without pages.
        if (!folder.withheld) {
            const int fd = openFolder(root.get(), name);
            if (fd >= 0)
                for (std::string& page : entriesOf(fd, S_IFREG))
                    if (endsWith(page, ".html"))
                        folder.pages.push_back(std::move(page));
        }
        folders.push_back(std::move(folder));
    }
    // Registration has round 0, so it sorts first. The stable sort keeps folders of the same round
    // in the name order entriesOf produced.
    std::stable_sort(folders.begin(), folders.end(), [](const PublishedFolder& a, const PublishedFolder& b) {
        return roundOfFolder(a.name) < roundOfFolder(b.name);
    });
    return folders;
}

PublishedFile readPublishedFile(const std::string& tournamentFolder, std::string_view path,
                                const PageRules& rules) {
    PublishedFile file;
    std::vector<std::string> segments;
    // Each segment is checked as it is cut, so "..", "a//b" or a leading or trailing slash ends
    // the request with 403 before any file is opened.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        segments.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (!acceptableSegment(segments.back())) {
            file.status = 403;
            return file;
        }
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    // The stylesheet at the top, or a page directly inside a published folder: nothing deeper.
    const bool stylesheet = segments.size() == 1 && segments[0] == kStylesheet;
    const bool inFolder =
        segments.size() == 2 && (segments[0] == kRegistration || roundOfFolder(segments[0]) > 0);
    if (!stylesheet && !inFolder) {
        // Example: "notes.txt" gives 404, while "Round 2 - main/extra/page.html" gives 403.
        file.status = segments.size() <= 2 ? 404 : 403;
        return file;
    }
    if (inFolder && withheld(segments[0], rules)) {
        file.status = 403;
        return file;
    }

    Descriptor root(::open(tournamentFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The stylesheet is read from root itself. Any failure to open leaves the status at 404.
    Descriptor roundFolder(inFolder && root.get() >= 0 ? openFolder(root.get(), segments[0]) : -1);
    const int folder = inFolder ? roundFolder.get() : root.get();
    if (folder < 0)
        return file;
    // O_NONBLOCK: a pipe planted under a page's name must not hold a worker.
    Descriptor opened(
        ::openat(folder, segments.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > kLargestFile)
        return file;
    // Reads at most the size fstat reported. If the file shrinks meanwhile, content is cut to what
    // was read; a growing file is read only up to the old size.
    file.content.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < file.content.size()) {
        const ssize_t got = ::read(opened.get(), file.content.data() + done, file.content.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    file.content.resize(done);
    file.status = 200;
    file.contentType = contentTypeOf(segments.back());
    return file;
}

} // namespace palavrine
