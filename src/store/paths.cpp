#include "store/paths.h"

#include "store/codepage.h"

#include <dirent.h>

namespace palavrine {

namespace {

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

std::vector<std::string> matchingFiles(const std::string& folder, std::string_view prefix,
                                       std::string_view suffix) {
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!directory)
        return names;
    while (dirent* entry = ::readdir(directory)) {
        std::string_view name(entry->d_name);
        if (name.size() >= prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
            name.substr(name.size() - suffix.size()) == suffix)
            names.emplace_back(name);
    }
    ::closedir(directory);
    return names;
}

} // namespace palavrine
