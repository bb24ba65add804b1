#pragma once

#include "tabroom/command_outcome.h"

#include <string>

namespace palavrine {

struct Tournament;
struct TournamentArchive;
class Prompter;

// The finished rounds of the current branch with every ballot, and the teams, adjudicators, venues
// and institutions, as an archive for web tab systems. The rounds are loaded one by one into a
// tournament object of their own, so the open tournament and its files are never changed. Refused
// "round 2 of branch 'main' could not be read completely; nothing was written" (the Prompter has told
// which file, where a reader could say).
CommandOutcome gatherArchive(const Tournament& tournament, Prompter& prompter, TournamentArchive& archive);

// "Export tournament archive...": gathers the archive and writes it to `path` (UTF-8 XML), asking
// Retry/Cancel while it cannot be written. `written` receives the status line to show.
CommandOutcome exportArchive(const Tournament& tournament, const std::string& path, Prompter& prompter,
                             std::string& written);

// "Export tournament archive..." of the main window: exportArchive, then its status line told
// ("Palavrine Status"), or its refusal ("Palavrine Alert").
bool exportArchiveAndTell(const Tournament& tournament, const std::string& path, Prompter& prompter);
// What the save dialog offers: the settings file's name with ".xml", in the tournament folder.
std::string suggestedArchivePath(const Tournament& tournament);

// palavrine-cli export-archive: opens the tournament at `path` and exports its archive to `file`.
CommandOutcome exportArchiveOf(Tournament& tournament, const std::string& path, const std::string& file,
                               Prompter& prompter, std::string& written);

} // namespace palavrine
