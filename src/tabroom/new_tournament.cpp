/*
 * Runs File > New for a caller without windows. It checks the entries by the dialog's rules, then
 * calls newTournament with a NewTournamentSteps whose editSettings stores the entries where the
 * settings dialog would. Venue texts are parsed and converted from UTF-8 to ANSI both when checked
 * and when stored, so the rules measure exactly the bytes that end up in the tournament.
 * initialisationText renders the template-copy report as plain text instead of a window.
 */
#include "tabroom/new_tournament.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/name_rules.h"
#include "tabroom/settings_form.h"

#include <filesystem>

namespace palavrine {

namespace {

std::vector<VenueLine> venueLines(const NewTournamentEntries& entries) {
    std::vector<VenueLine> venues;
    // Each venue text is parsed into a name and a special-needs flag, keeping the order given.
    for (const std::string& text : entries.venues) {
        VenueLine venue = parseVenueText(text);
        // Venue names are kept in the ANSI code page.
        venue.name = ansiFromUtf8(venue.name);
        venues.push_back(venue);
    }
    return venues;
}

std::string withDefaultExtension(const std::string& path) {
    // Only '/' is treated as a separator. For example, "out/Open" and "my.dir/Open" both get
    // ".trm", because in the second the dot belongs to a folder, while "Open.trm" is kept as it
    // is.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".trm";
    return path;
}

} // namespace

std::string initialisationText(const std::vector<TemplateCopy>& copies) {
    std::string text = std::string(kInitialisationCaption) + "\n" + kInitialisationIntro + "\n";
    for (const TemplateCopy& copy : copies)
        text += "  " + copy.label + (copy.copied ? kCopySucceeded : kCopyFailed) + "\n";
    return text;
}

std::string newTournamentEntriesProblem(const NewTournamentEntries& entries) {
    // With no name given, nothing is checked here, and New keeps the name it derives from the
    // file.
    if (entries.name)
        if (std::string problem = tournamentNameProblem(ansiFromUtf8(*entries.name), true); !problem.empty())
            return problem;
    // The count is checked before any venue name, so too many venues is reported even if some
    // names are also bad.
    if (std::string problem = venueCountProblem(entries.venues.size()); !problem.empty())
        return problem;
    for (const VenueLine& venue : venueLines(entries))
        if (std::string problem = venueNameProblem(venue.name); !problem.empty())
            return problem;
    return {};
}

bool newTournamentWithEntries(
    Tournament& tournament, const std::string& path, const NewTournamentEntries& entries, Prompter& prompter,
    const std::function<void(const std::vector<TemplateCopy>&)>& showInitialisation) {
    NewTournamentSteps steps;
    steps.showInitialisation = showInitialisation;
    // The lambda captures entries by reference, which works because newTournament runs it before
    // this function returns.
    steps.editSettings = [&entries](Tournament& created) {
        if (entries.name)
            created.name = ansiFromUtf8(*entries.name);
        created.wudcRules = entries.wudcRules;
        const std::vector<VenueLine> venues = venueLines(entries);
        // Venues fill slots 0 upward in the given order, and the count is set afterwards to match.
        for (std::size_t index = 0; index < venues.size(); ++index)
            created.setVenue(static_cast<int>(index), venues[index].name, venues[index].specialNeeds);
        created.venueCount = static_cast<int32_t>(venues.size());
    };
    const std::string file = withDefaultExtension(path);
    // A folder that cannot be made is left for newTournament to report when it writes the file.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    // The tournament is created at the extended path, not the one given.
    return newTournament(tournament, file, prompter, steps);
}

} // namespace palavrine
