/*
 * Checks the tournament name, each venue name and the venue count against one shared set of rules.
 * Each check returns the first problem it finds as a ready-to-show message, or an empty string
 * when the value can be stored. Names are judged in their stored ANSI form, in this order: blank,
 * then more than one line, then too long.
 */
#include "tabroom/name_rules.h"

#include "model/records.h"
#include "store/codepage.h"
#include "tabroom/settings_form.h"

#include <algorithm>

namespace palavrine {

namespace {

bool isOneLine(std::string_view text) {
    // Either a carriage return or a line feed anywhere makes the text more than one line.
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

bool isBlank(std::string_view text) {
    // An empty text also counts as blank, since all_of holds on an empty range. Only spaces count,
    // so a tab-only name is not blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string tournamentNameProblem(std::string_view name, bool commandLine) {
    if (isBlank(name))
        return commandLine ? kEmptyTournamentName : kBlankTournamentName;
    if (!isOneLine(name))
        return "the tournament name must be one line";
    // The length is counted in bytes of the ANSI text. A 504-byte name is refused, while 503
    // passes.
    if (name.size() > kTournamentNameLimit)
        return "the tournament name is longer than " + std::to_string(kTournamentNameLimit) + " characters";
    return {};
}

std::string venueNameProblem(std::string_view name) {
    if (isBlank(name))
        return kBlankVenueName;
    // The venue is quoted in UTF-8, because the message is shown, while the checks run on the ANSI
    // bytes.
    const std::string shown = "venue name '" + utf8FromAnsi(name) + "'";
    if (!isOneLine(name))
        return shown + " must be one line";
    if (name.size() > static_cast<std::size_t>(kVenueNameLimit))
        return shown + " is longer than " + std::to_string(kVenueNameLimit) + " characters";
    return {};
}

std::string venueCountProblem(std::size_t count) {
    // Exactly kMaxVenues venues still passes.
    if (count <= static_cast<std::size_t>(kMaxVenues))
        return {};
    return "a tournament has at most " + std::to_string(kMaxVenues) + " venues, " + std::to_string(count) +
           " were given";
}

} // namespace palavrine
