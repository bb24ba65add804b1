#include "tabroom/archive_import_review.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/archive_import.h"
#include "registration/data_import.h"
#include "tabroom/accept_import.h"
#include "tabroom/lifecycle.h"
#include "tabroom/settings_form.h"

#include <algorithm>

namespace palavrine {

namespace {

bool specialNeedsVenueNamed(const Tournament& tournament, std::string_view name) {
    for (int v = 0; v < std::clamp(tournament.venueCount, 0, kMaxVenues); ++v) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(v)];
        if (venue.name == name)
            return venue.specialNeeds;
    }
    return false;
}

bool acceptVenues(Tournament& tournament, const Tournament& imported, Prompter& prompter) {
    if (imported.venueCount <= 0 || !prompter.askOkCancel(kAlertTitle, "Write updated venues to disk?"))
        return true;
    std::vector<std::pair<std::string, bool>> venues;
    for (int v = 0; v < std::min(imported.venueCount, kMaxVenues); ++v) {
        const std::string name = imported.venues[static_cast<std::size_t>(v)].name.str();
        venues.emplace_back(name, specialNeedsVenueNamed(tournament, name));
    }
    for (std::size_t v = 0; v < venues.size(); ++v)
        tournament.setVenue(static_cast<int>(v), venues[v].first, venues[v].second);
    tournament.venueCount = static_cast<int32_t>(venues.size());
    return saveVenuesAndSettings(tournament, prompter);
}

} // namespace

ArchiveComparison compareArchiveImport(const Tournament& tournament, const Tournament& imported) {
    return {compareTeams(tournament, imported), compareAdjudicators(tournament, imported),
            compareVenues(tournament, imported)};
}

bool acceptArchiveImport(Tournament& tournament, Tournament& imported, Prompter& prompter) {
    if (!isImportAllowed(tournament)) {
        prompter.tell(kAlertTitle, kImportNotAllowedText);
        discardImport(imported);
        return false;
    }
    const bool venuesSaved = acceptVenues(tournament, imported, prompter);
    return acceptImport(tournament, imported, prompter) && venuesSaved;
}

CommandOutcome importArchive(Tournament& tournament, const std::string& path, const std::string& file,
                             Prompter& prompter, Prompter& review, ArchiveComparison& comparison) {
    // Writer guard: taken here, before the tournament is read.
    if (!openTournament(tournament, path, prompter))
        return CommandOutcome::refused();
    Tournament imported;
    if (!importArchiveFile(tournament, imported, file, prompter))
        return CommandOutcome::refused();
    if (imported.teamCount() == 0 && imported.adjudicatorCount() == 0 && imported.venueCount == 0)
        return CommandOutcome::refused("no teams, adjudicators or venues found in '" + file +
                                       "'; nothing was written");
    comparison = compareArchiveImport(tournament, imported);
    return acceptArchiveImport(tournament, imported, review) ? CommandOutcome::success()
                                                             : CommandOutcome::refused();
}

} // namespace palavrine
