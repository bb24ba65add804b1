// Open, New and Close of the File menu. The tournament folder is never made the working directory:
// `folder` is set as soon as the settings file is known and every data path is resolved against it.
#include "tabroom/lifecycle.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "store/writer_lock.h"
#include "tabroom/break_parameters.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_loading.h"
#include "tabroom/writable_round.h"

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

// A template already in the folder is kept, and its copy counts as failed. `made` learns the copies.
std::vector<TemplateCopy> copyTemplates(const Tournament& tournament, std::vector<std::string>& made) {
    const std::string source = templateFolder();
    std::vector<TemplateCopy> shown;
    for (const TemplateFile& file : kTemplates) {
        const std::string target = tournament.resolve(file.fileName);
        const bool copied = !fileExists(target) && copyFile(source + file.fileName, target);
        if (copied)
            made.push_back(target);
        if (*file.label)
            shown.push_back(TemplateCopy{file.label, copied});
    }
    return shown;
}

// What New made in the folder, taken away again when New does not complete: a half-made tournament
// would only be refused later as one that exists already.
class MadeByNew {
  public:
    explicit MadeByNew(std::string folder) : m_folder(std::move(folder)) {}
    ~MadeByNew() {
        if (m_kept)
            return;
        for (const std::string& file : files)
            ::unlink(file.c_str());
        // Empty by then: the round's files land only with the change that completes New.
        ::rmdir((m_folder + "Data").c_str());
        ::unlink((m_folder + kWriterLockFile).c_str());
    }
    MadeByNew(const MadeByNew&) = delete;
    MadeByNew& operator=(const MadeByNew&) = delete;

    void keep() { m_kept = true; }
    std::vector<std::string> files; // absolute

  private:
    std::string m_folder;
    bool m_kept = false;
};

std::string executableFolder() {
    std::string buffer(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return "./";
    buffer.resize(static_cast<std::size_t>(length));
    return fs::path(buffer).parent_path().string() + "/";
}

constexpr const char* kReadOnlySession = "It is open here to look at only.";

bool hasOldLayout(const Tournament& tournament, const std::string& path) {
    return !folderExists(tournament.resolve("Data")) && fileExists(path);
}

// Takes the writer's lock as `openFor` asks. A reader takes it only to clear up after a crash or to
// bring an old layout up to date, and only when no writer is at work.
bool becomeWriter(Tournament& tournament, const std::string& path, Prompter& prompter, OpenFor openFor,
                  std::string* refusal) {
    if (openFor == OpenFor::Reading) {
        if (hasInterruptedChange(tournament.folder) || hasOldLayout(tournament, path))
            (void)takeWriterLock(tournament);
        return true;
    }
    const CommandOutcome taken = takeWriterLock(tournament);
    if (taken)
        return true;
    if (openFor == OpenFor::Changing) {
        if (refusal)
            *refusal = taken.reason;
        else
            prompter.tell(kAlertTitle, taken.reason);
        return false;
    }
    prompter.tell(kAlertTitle, taken.reason + "\n" + kReadOnlySession);
    return true;
}

// Before anything is read: the change a crash interrupted is finished from its journal, and the
// temporary files of writes that never landed are removed.
bool finishLeftovers(Tournament& tournament, Prompter& prompter) {
    if (!hasInterruptedChange(tournament.folder))
        return true;
    std::string failed;
    if (finishInterruptedChange(tournament.folder, failed))
        return true;
    prompter.tell(kErrorTitle, "The change recorded in '" + std::string(kJournalFile) +
                                   "' could not be finished ('" + failed + "': " + lastFileFailure() +
                                   "), so the tournament was not opened.");
    resetTournament(tournament);
    return false;
}

} // namespace

bool confirmCloseCurrent(const Tournament& tournament, Prompter& prompter) {
    return tournament.name.empty() || prompter.askOkCancel(kAlertTitle, kCloseQuestion);
}

bool openTournament(Tournament& tournament, const std::string& path, Prompter& prompter, OpenFor openFor,
                    std::string* refusal) {
    return confirmCloseCurrent(tournament, prompter) &&
           openChosenTournament(tournament, path, prompter, openFor, refusal);
}

bool openChosenTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                          OpenFor openFor, std::string* refusal) {
    tournament.folder = folderOf(path);
    resetTournament(tournament);

    if (!becomeWriter(tournament, path, prompter, openFor, refusal))
        return false;
    if (tournament.writerLock && !finishLeftovers(tournament, prompter))
        return false;
    if (tournament.writerLock && hasOldLayout(tournament, path))
        upgradeOldLayout(tournament, prompter);
    if (openFor == OpenFor::Reading)
        tournament.writerLock.reset();

    if (!readSettings(tournament, path)) {
        prompter.tell(kAlertTitle, kUnreadableSettings);
        return false;
    }
    loadRound(tournament, false, prompter);
    tournament.folder = folderOf(path);
    // Reading with the lock taken only for the leftovers must not keep it.
    tournament.readWithoutLock = !tournament.writerLock;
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
    MadeByNew made(folder);
    tournament.folder = folder;
    if (const CommandOutcome taken = takeWriterLock(tournament); !taken) {
        prompter.tell(kAlertTitle, taken.reason);
        resetTournament(tournament);
        return false;
    }

    const std::string settingsName = fs::path(path).filename().string();
    if (!writeDataFileWithRetry(prompter, settingsName, [&] { return writeFileAtomically(path, ""); })) {
        resetTournament(tournament);
        return false;
    }
    made.files.push_back(path);
    tournament.fileName = path;
    // File names are UTF-8 on disk; the tournament name is held in the ANSI code page.
    tournament.name = ansiFromUtf8(fs::path(path).stem().string());

    const std::vector<TemplateCopy> copies = copyTemplates(tournament, made.files);
    if (steps.showInitialisation)
        steps.showInitialisation(copies);
    if (steps.editSettings)
        steps.editSettings(tournament);

    // Every file is checked, and the settings file and round 1 land together.
    const std::string branch = tournament.branch.str();
    const std::string teams = teamsPath(1, branch);
    const std::string adjudicators = adjudicatorsPath(1, branch);
    const std::string venues = venuesPath(1, branch);
    JournaledChange change(folder);
    const bool written =
        writeDataFileWithRetry(prompter, settingsName, [&] { return writeSettings(tournament); }) &&
        writeDataFileWithRetry(
            prompter, teams, [&] { return writeTeams(tournament, teams, tournament.teamCount(), false); }) &&
        writeDataFileWithRetry(prompter, adjudicators,
                               [&] { return writeAdjudicators(tournament, adjudicators); }) &&
        writeDataFileWithRetry(prompter, venues, [&] { return writeVenues(tournament, venues, true); }) &&
        commitWithRetry(change, prompter);
    if (!written) {
        change.discard();
        resetTournament(tournament);
        return false;
    }
    made.keep();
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
