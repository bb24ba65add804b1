// Open, New and Close of the File menu. The tournament folder is never made the working directory:
// `folder` is set as soon as the settings file is known and every data path is resolved against it.
#include "tabroom/lifecycle.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "tabroom/break_parameters.h"
#include "tabroom/round_loading.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace palavrine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCloseQuestion = "Close current tournament?";
constexpr const char* kOldLayoutQuestion =
    "'Data' subdirectory not found. Now trying to update directory structure to the new Palavrine format (as "
    "of V1.5).";
constexpr const char* kUnreadableSettings =
    "Could not read tournament file. Please choose 'New' in order to start a new tournament.";
constexpr const char* kNoDataFolder =
    "Could not create 'Data' subdirectory. Do you have write access to that "
    "drive/folder, or does it contain an existing tournament?";

struct TemplateFile {
    const char* fileName;
    const char* label; // empty: copied without a line in the initialisation window
};

constexpr std::array<TemplateFile, 4> kTemplates{{
    {"generic ballot.rtf", "generic ballot.rtf..: "},
    {"round overview.rtf", "round overview.rtf..:"},
    {"round presentation template.pptx", "round presentation template.pptx..:"},
    {"palavrine.css", ""},
}};

// Folder of a settings file, absolute and with a trailing "/".
std::string folderOf(const std::string& settingsPath) {
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(settingsPath), error);
    if (error)
        absolute = fs::path(settingsPath);
    std::string folder = absolute.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::string content;
    return readWholeFile(from, content) && writeFileAtomically(to, content);
}

// Tournaments from before the "Data" folder kept their data files beside the settings file. The
// originals stay where they are, so an older program can still open the tournament.
void upgradeOldLayout(const Tournament& tournament, Prompter& prompter) {
    if (!prompter.askOkCancel(kAlertTitle, kOldLayoutQuestion))
        return;
    if (::mkdir(tournament.resolve("Data").c_str(), 0777) != 0)
        return;
    const std::array<std::pair<const char*, const char*>, 3> patterns{{
        {"teams", ".xml"},
        {"adjudicators", ".xml"},
        {"debates", ".dat"},
    }};
    for (const auto& [prefix, suffix] : patterns)
        for (const std::string& name : matchingFiles(tournament.folder, prefix, suffix))
            copyFile(tournament.folder + name, tournament.resolve("Data/" + name));
}

// A template already in the folder is kept, and its copy counts as failed.
std::vector<TemplateCopy> copyTemplates(const Tournament& tournament) {
    const std::string source = templateFolder();
    std::vector<TemplateCopy> shown;
    for (const TemplateFile& file : kTemplates) {
        const std::string target = tournament.resolve(file.fileName);
        const bool copied = !fileExists(target) && copyFile(source + file.fileName, target);
        if (*file.label)
            shown.push_back(TemplateCopy{file.label, copied});
    }
    return shown;
}

std::string executableFolder() {
    std::string buffer(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return "./";
    buffer.resize(static_cast<std::size_t>(length));
    return fs::path(buffer).parent_path().string() + "/";
}

} // namespace

bool confirmCloseCurrent(const Tournament& tournament, Prompter& prompter) {
    return tournament.name.empty() || prompter.askOkCancel(kAlertTitle, kCloseQuestion);
}

bool openTournament(Tournament& tournament, const std::string& path, Prompter& prompter) {
    return confirmCloseCurrent(tournament, prompter) && openChosenTournament(tournament, path, prompter);
}

bool openChosenTournament(Tournament& tournament, const std::string& path, Prompter& prompter) {
    tournament.folder = folderOf(path);
    resetTournament(tournament);

    if (!folderExists(tournament.resolve("Data")) && fileExists(path))
        upgradeOldLayout(tournament, prompter);

    if (!readSettings(tournament, path)) {
        prompter.tell(kAlertTitle, kUnreadableSettings);
        return false;
    }
    loadRound(tournament, false, prompter);
    tournament.folder = folderOf(path);
    settleBreakParametersAfterOpen(tournament);
    return !tournament.name.empty();
}

bool newTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                   const NewTournamentSteps& steps) {
    return confirmCloseCurrent(tournament, prompter) &&
           newChosenTournament(tournament, path, prompter, steps);
}

bool newChosenTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                         const NewTournamentSteps& steps) {
    resetTournament(tournament);

    const std::string folder = folderOf(path);
    if (::mkdir((folder + "Data").c_str(), 0777) != 0) {
        prompter.tell(kAlertTitle, kNoDataFolder);
        return false;
    }

    writeFileAtomically(path, "");
    tournament.fileName = path;
    // File names are UTF-8 on disk; the tournament name is held in the ANSI code page.
    tournament.name = ansiFromUtf8(fs::path(path).stem().string());
    tournament.folder = folder;

    const std::vector<TemplateCopy> copies = copyTemplates(tournament);
    if (steps.showInitialisation)
        steps.showInitialisation(copies);
    if (steps.editSettings)
        steps.editSettings(tournament);

    writeSettings(tournament);
    const std::string branch = tournament.branch.str();
    writeTeams(tournament, tournament.resolve(teamsPath(1, branch)), tournament.teamCount(), false);
    writeAdjudicators(tournament, tournament.resolve(adjudicatorsPath(1, branch)));
    writeVenues(tournament, tournament.resolve(venuesPath(1, branch)), true);
    return !tournament.name.empty();
}

bool closeTournament(Tournament& tournament, Prompter& prompter) {
    if (!confirmCloseCurrent(tournament, prompter))
        return false;
    resetTournament(tournament);
    return true;
}

std::string templateFolder() {
    const char* overridden = std::getenv("PALAVRINE_RESOURCES");
    if (overridden && *overridden) {
        std::string folder = overridden;
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    // In the build tree the resources sit beside the programs; installed, they are in the shared data
    // folder next to bin/.
    const std::string beside = executableFolder() + "resources/";
    if (folderExists(beside))
        return beside;
    return executableFolder() + "../share/palavrine/";
}

} // namespace palavrine
