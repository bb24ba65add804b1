#pragma once

#include <functional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// One line of the initialisation window of New: a template file and whether its copy succeeded.
struct TemplateCopy {
    std::string label; // "generic ballot.rtf..: " and the others, as the window shows them
    bool copied = false;
};

// What New needs from its caller instead of windows: the report of the template copies, and the
// settings dialog that names the tournament and enters its venues (OK assumed; it edits in place).
struct NewTournamentSteps {
    std::function<void(const std::vector<TemplateCopy>&)> showInitialisation;
    std::function<void(Tournament&)> editSettings;
};

// Who opens a tournament, which decides whether it takes the writer's lock (one writer at a time).
enum class OpenFor {
    // The desktop: the writer for as long as it is open. When another process is the writer, the
    // tournament opens read-only, and says so.
    Session,
    // A command that only reads: never takes the lock, so it never waits and never stops a writer.
    Reading,
    // A command that writes: refused at once, before anything is read, while another is the writer.
    Changing,
};

// The File menu's commands, with the path the user chose already known. Each returns whether a
// tournament is open afterwards on the chosen file; every message goes through `prompter`. Before
// anything is read, the writer finishes a change that a crash interrupted (from its journal) and
// removes the temporary files a crash left behind; a reader does so only when no writer is at work.
// A refused Changing open fills `refusal` (when given) instead of telling.
bool openTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                    OpenFor openFor = OpenFor::Session, std::string* refusal = nullptr);
bool newTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                   const NewTournamentSteps& steps);
// The same once "Close current tournament?" has been answered: the desktop asks it before its file
// dialog, so the question must not come a second time.
bool openChosenTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                          OpenFor openFor = OpenFor::Session, std::string* refusal = nullptr);
bool newChosenTournament(Tournament& tournament, const std::string& path, Prompter& prompter,
                         const NewTournamentSteps& steps);
// False when the user kept the open tournament.
bool closeTournament(Tournament& tournament, Prompter& prompter);

// "Close current tournament?" when one is open; true when the command may go on.
bool confirmCloseCurrent(const Tournament& tournament, Prompter& prompter);

// Folder that holds the templates copied into a new tournament.
std::string templateFolder();

} // namespace palavrine
