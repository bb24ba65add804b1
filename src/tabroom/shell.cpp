// The "Folders" menu and the help page, opened with the desktop's default handler.
#include "tabroom/shell.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/paths.h"
#include "tabroom/lifecycle.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

// Handed to posix_spawnp so the handler inherits this process's environment.
extern char** environ;

namespace palavrine {

namespace {

bool pathExists(const std::string& path) {
    struct stat info {};
    // Any stat failure counts as absent, including one caused by missing permissions.
    return ::stat(path.c_str(), &info) == 0;
}

// The tournament folder without its trailing "/", as the folder entries name it.
std::string tournamentFolder(const Tournament& tournament) {
    std::string folder = tournament.folder;
    // Only one trailing "/" is removed, and a folder of "/" alone is kept as it is.
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool openWithMessage(Shell& shell, const std::string& path, Prompter& prompter) {
    if (shell.open(path))
        return true;
    // Every failure gives the same message, whatever its cause.
    prompter.tell(kAlertTitle, kCouldNotOpenPath);
    return false;
}

} // namespace

bool DesktopShell::open(const std::string& path) {
    // The handler would only report the missing path after starting up.
    if (!pathExists(path))
        return false;
    std::string program = "xdg-open";
    std::string argument = path;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp looks xdg-open up on PATH, and the path is passed as a single argument.
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    // A wait interrupted by a signal is retried; any other error gives false.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A nonzero exit status, or an end by signal, counts as not opened.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string folderPath(const Tournament& tournament, FolderTarget target) {
    const std::string folder = tournamentFolder(tournament);
    switch (target) {
    case FolderTarget::Tournament:
        return folder;
    case FolderTarget::Registration:
        return folder + "/Registration";
    case FolderTarget::LastRound:
        // With no rounds completed this names the round-0 folder.
        return folder + "/" + roundFolderName(tournament.roundsDone, tournament.branch.view());
    case FolderTarget::NextRound:
        return folder + "/" + roundFolderName(tournament.roundsDone + 1, tournament.branch.view());
    }
    return folder;
}

std::string helpFilePath() {
    // The result is a plain concatenation, so templateFolder must end with a separator.
    return templateFolder() + "help/Palavrine.html";
}

bool openFolder(const Tournament& tournament, FolderTarget target, Shell& shell, Prompter& prompter) {
    return openWithMessage(shell, folderPath(tournament, target), prompter);
}

bool openHelp(Shell& shell, Prompter& prompter) {
    return openWithMessage(shell, helpFilePath(), prompter);
}

} // namespace palavrine
