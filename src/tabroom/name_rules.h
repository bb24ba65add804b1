#pragma once

// What the tournament name and the venue names may be: one rule set for the settings dialog and the
// command line, which refuse the same names with the same words. The dialog takes typed text through
// cleanTournamentName and cleanVenueName first, so only what the rules refuse is left to refuse there.

#include <cstddef>
#include <string>
#include <string_view>

namespace palavrine {

// The settings file is read a line of 510 characters at a time; "name = " takes 7 of them.
inline constexpr std::size_t kTournamentNameLimit = 503;

// The dialog asks for the name that is missing; the command line says what was wrong with the one given.
inline constexpr const char* kBlankTournamentName = "Please enter a name for the tournament.";
inline constexpr const char* kEmptyTournamentName = "the tournament name must not be empty";
// A venue without a name cannot be told apart in the draw and on the pages.
inline constexpr const char* kBlankVenueName = "Please enter a name for the venue.";

// Empty or blanks only: no name at all.
bool isBlank(std::string_view text);

// Why the tournament name (ANSI code page) cannot be stored, empty when it can: a blank name, a name of
// more than one line, or one longer than kTournamentNameLimit. A blank name is told in the words of the
// dialog, or of the command line for `commandLine`.
std::string tournamentNameProblem(std::string_view name, bool commandLine = false);
// Why the venue name (ANSI code page) cannot be stored, empty when it can: kBlankVenueName, "venue
// name 'Hall' must be one line", "venue name '...' is longer than 31 characters".
std::string venueNameProblem(std::string_view name);
// Refuses more venues than the table holds: "a tournament has at most 128 venues, 130 were given".
std::string venueCountProblem(std::size_t count);

} // namespace palavrine
