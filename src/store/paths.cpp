/*
 * Builds the relative paths of a round's data files and the name of its output folder, converting
 * the branch from the ANSI code page to UTF-8 in one place. It also screens branch names for
 * characters that could lead outside the tournament folder, and prepares folders directly under
 * the tournament folder while refusing symbolic links and non-folders. Failures go through
 * noteFileFailure, and directory listings are filtered by prefix and suffix.
 */
#include "store/paths.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "store/file_steps.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace palavrine {

namespace {

// Kind, round, branch and extension are joined with no separator other than "-": "teams", 3,
// "Open", ".xml" gives "Data/teams3-Open.xml".
std::string dataPath(std::string_view kind, int round, std::string_view branch, std::string_view extension) {
    return "Data/" + std::string(kind) + std::to_string(round) + "-" + utf8FromAnsi(branch) +
           std::string(extension);
}

} // namespace

std::string teamsPath(int round, std::string_view branch, std::string_view extension) {
    return dataPath("teams", round, branch, extension);
}

std::string adjudicatorsPath(int round, std::string_view branch, std::string_view extension) {
    return dataPath("adjudicators", round, branch, extension);
}

std::string venuesPath(int round, std::string_view branch, std::string_view extension) {
    return dataPath("venues", round, branch, extension);
}

std::string debatesPath(int round, std::string_view branch, std::string_view extension) {
    return dataPath("debates", round, branch, extension);
}

std::string debatesExportPath(int round, std::string_view branch) {
    return debatesPath(round, branch, ".xml");
}

std::string roundFolderName(int round, std::string_view branch) {
    return "Round " + std::to_string(round) + " - " + utf8FromAnsi(branch);
}

bool isSafeBranchName(std::string_view name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

// The name is stored before the folder is checked, so roundFolder holds it even when the result is
// null.
const char* roundFolderPath(Tournament& tournament, int round, std::string_view branch) {
    const std::string name = roundFolderName(round, branch);
    tournament.roundFolder.assignBytes(name);
    return prepareTournamentFolder(tournament, name, true) ? tournament.roundFolder.c_str() : nullptr;
}

bool prepareTournamentFolder(const Tournament& tournament, std::string_view name, bool create) {
    const std::string full = tournament.resolve(name);
    struct stat info {};
    // lstat does not follow a link, so a symbolic link is caught here rather than its target being
    // judged.
    if (::lstat(full.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            noteFileFailure("'" + std::string(name) + "' is a symbolic link, not a folder of the tournament");
            return false;
        }
        if (!S_ISDIR(info.st_mode)) {
            noteFileFailure("'" + std::string(name) + "' is not a folder");
            return false;
        }
        return true;
    }
    // Any lstat failure counts as missing; without `create`, errno still holds lstat's reason. The
    // process umask narrows mkdir's 0777.
    if (!create || ::mkdir(full.c_str(), 0777) != 0) {
        noteFileFailure("'" + std::string(name) + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

std::vector<std::string> matchingFiles(const std::string& folder, std::string_view prefix,
                                       std::string_view suffix) {
    std::vector<std::string> names;
    // An empty folder means the working directory; a folder that cannot be opened gives an empty
    // list, the same as no matches.
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!directory)
        return names;
    while (dirent* entry = ::readdir(directory)) {
        std::string_view name(entry->d_name);
        // The size check keeps the prefix and suffix from overlapping, so the "*" may match
        // nothing: "teams3-.xml" matches "teams3-" and ".xml".
        if (name.size() >= prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
            name.substr(name.size() - suffix.size()) == suffix)
            names.emplace_back(name);
    }
    ::closedir(directory);
    return names;
}

} // namespace palavrine
