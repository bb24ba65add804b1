#include "store/journaled_change.h"

#include "store/atomic_file.h"
#include "store/file_steps.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

namespace palavrine {

namespace {

constexpr std::string_view kDataPrefix = "Data/";
constexpr std::string_view kHeader = "palavrine change";
constexpr std::string_view kRename = "rename";
constexpr std::string_view kRemove = "remove";
constexpr std::string_view kEnd = "end";

thread_local JournaledChange* openChange = nullptr;

// The files a change may touch: the settings file beside "Data" and the files in "Data", named
// without any step up or out, so that a journal read from disk can never point elsewhere.
bool isChangeablePath(std::string_view path) {
    if (path.starts_with(kDataPrefix))
        path.remove_prefix(kDataPrefix.size());
    return !path.empty() && path != "." && path != ".." && path.find('/') == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

bool isTemporaryOf(std::string_view temporary, std::string_view target) {
    return temporary.starts_with(target) &&
           isTemporaryFileName(temporary.substr(
               temporary.rfind('/') == std::string_view::npos ? 0 : temporary.rfind('/') + 1));
}

std::string journalText(const std::vector<JournaledChange::Entry>& entries) {
    std::string text = std::string(kHeader) + "\n";
    for (const JournaledChange::Entry& entry : entries) {
        if (entry.temporary.empty())
            text += std::string(kRemove) + "\t" + entry.target + "\n";
        else
            text += std::string(kRename) + "\t" + entry.temporary + "\t" + entry.target + "\n";
    }
    return text + std::string(kEnd) + "\n";
}

// The entries of a journal; false for a text this program did not write whole.
bool parseJournal(std::string_view text, std::vector<JournaledChange::Entry>& entries) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return false;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd)
        return false;
    for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
        std::vector<std::string_view> fields;
        std::string_view line = lines[index];
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
            fields.push_back(line.substr(0, tab));
        fields.push_back(line);
        if (fields.size() == 2 && fields[0] == kRemove && isChangeablePath(fields[1]))
            entries.push_back({{}, std::string(fields[1])});
        else if (fields.size() == 3 && fields[0] == kRename && isChangeablePath(fields[2]) &&
                 isChangeablePath(fields[1]) && isTemporaryOf(fields[1], fields[2]))
            entries.push_back({std::string(fields[1]), std::string(fields[2])});
        else
            return false;
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Puts the journal's entries in place, each step safe to repeat: a temporary file already renamed is
// gone, a removed file already removed.
bool applyEntries(const std::string& folder, const std::vector<JournaledChange::Entry>& entries,
                  std::string& failedFile) {
    bool dataTouched = false;
    bool topTouched = false;
    for (const JournaledChange::Entry& entry : entries) {
        (entry.target.starts_with(kDataPrefix) ? dataTouched : topTouched) = true;
        const std::string target = folder + entry.target;
        const bool done = entry.temporary.empty() ? removeFile(target)
                                                  : !exists(folder + entry.temporary) ||
                                                        renameFile(folder + entry.temporary, target);
        if (!done) {
            failedFile = entry.target;
            return false;
        }
    }
    if ((dataTouched && !syncFolder(folder + "Data")) || (topTouched && !syncFolder(folder))) {
        failedFile = topTouched ? std::string() : std::string("Data");
        return false;
    }
    // With the journal gone the change is over; flushing its removal keeps a finished journal from
    // coming back after a crash and being applied over a later change.
    if (!removeFile(folder + kJournalFile) || !syncFolder(folder + "Data")) {
        failedFile = kJournalFile;
        return false;
    }
    return true;
}

// The folders a process may have left temporary files in: the tournament folder, "Data",
// "Registration" and the round folders, real folders only.
std::vector<std::string> foldersWithTemporaries(const std::string& folder) {
    std::vector<std::string> folders{folder};
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return folders;
    while (dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "Data" && name != "Registration" && !name.starts_with("Round "))
            continue;
        struct stat info {};
        const std::string path = folder + std::string(name);
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            folders.push_back(path + "/");
    }
    ::closedir(directory);
    return folders;
}

template <typename Visit> void forEachTemporary(const std::string& folder, Visit visit) {
    for (const std::string& scanned : foldersWithTemporaries(folder)) {
        DIR* directory = ::opendir(scanned.c_str());
        if (!directory)
            continue;
        while (dirent* entry = ::readdir(directory))
            if (isTemporaryFileName(entry->d_name))
                visit(scanned + entry->d_name);
        ::closedir(directory);
    }
}

} // namespace

JournaledChange::JournaledChange(std::string folder) : m_folder(std::move(folder)), m_outer(openChange) {
    if (!m_outer)
        openChange = this;
}

JournaledChange::~JournaledChange() {
    if (!m_outer && m_open)
        discard();
}

JournaledChange* JournaledChange::current() {
    return openChange;
}

std::string JournaledChange::relative(const std::string& path) const {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(std::filesystem::path(path), error).string();
    if (error)
        absolute = path;
    if (!absolute.starts_with(m_folder))
        return {};
    return absolute.substr(m_folder.size());
}

bool JournaledChange::covers(const std::string& path) const {
    return isChangeablePath(relative(path));
}

bool JournaledChange::stage(const std::string& path, std::string_view content) {
    const std::string target = relative(path);
    // A rename over a folder would fail only after the journal, and then every time the change is
    // finished: refused now, while nothing has changed.
    struct stat info {};
    if (::lstat((m_folder + target).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        noteFileFailure(std::strerror(EISDIR));
        m_failedFile = target;
        return false;
    }
    const std::string temporary = writeTemporaryFile(m_folder + target, content, true);
    if (temporary.empty()) {
        m_failedFile = target;
        return false;
    }
    const std::string staged = temporary.substr(m_folder.size());
    for (Entry& entry : m_entries)
        if (entry.target == target && !entry.temporary.empty()) {
            removeFile(m_folder + entry.temporary);
            entry.temporary = staged;
            return true;
        }
    m_entries.push_back({staged, target});
    return true;
}

void JournaledChange::removeWithChange(const std::string& path) {
    if (m_outer) {
        m_outer->removeWithChange(path);
        return;
    }
    const std::string target = relative(path);
    if (isChangeablePath(target))
        m_entries.push_back({{}, target});
}

JournaledChange::Outcome JournaledChange::commit() {
    if (m_outer)
        return Outcome::Done;
    // From here on writes go straight to their files again.
    openChange = nullptr;
    if (m_entries.empty()) {
        m_open = false;
        return Outcome::Done;
    }
    // The staged files must be on disk under their names before a journal names them.
    bool staged = syncFolder(m_folder + "Data") && syncFolder(m_folder);
    const std::string journal = m_folder + kJournalFile;
    std::string temporary;
    if (staged)
        temporary = writeTemporaryFile(journal, journalText(m_entries), true);
    if (temporary.empty() || !renameFile(temporary, journal) || !syncFolder(m_folder + "Data")) {
        const std::string reason = lastFileFailure();
        if (!temporary.empty())
            removeFile(temporary);
        // A journal that reached its name but not the disk must not survive to be applied later.
        removeFile(journal);
        noteFileFailure(reason);
        m_failedFile = kJournalFile;
        return Outcome::NothingChanged;
    }
    m_open = false;
    return finish() ? Outcome::Done : Outcome::Unfinished;
}

bool JournaledChange::finish() {
    return applyEntries(m_folder, m_entries, m_failedFile);
}

void JournaledChange::discard() {
    for (const Entry& entry : m_entries)
        if (!entry.temporary.empty())
            removeFile(m_folder + entry.temporary);
    m_entries.clear();
    m_open = false;
    if (openChange == this)
        openChange = nullptr;
}

bool hasInterruptedChange(const std::string& folder) {
    if (fileExists(folder + kJournalFile))
        return true;
    bool found = false;
    forEachTemporary(folder, [&found](const std::string&) { found = true; });
    return found;
}

bool finishInterruptedChange(const std::string& folder, std::string& failedFile) {
    std::string text;
    if (readWholeFile(folder + kJournalFile, text)) {
        std::vector<JournaledChange::Entry> entries;
        // A journal that is not whole was never written by a commit, which renames it into place
        // only once complete; it records nothing.
        if (parseJournal(text, entries)) {
            if (!applyEntries(folder, entries, failedFile))
                return false;
        } else if (!removeFile(folder + kJournalFile)) {
            failedFile = kJournalFile;
            return false;
        }
    }
    forEachTemporary(folder, [](const std::string& path) { removeFile(path); });
    return true;
}

} // namespace palavrine
