/*
 * Compares an imported archive's teams, adjudicators and venues with the tournament, then lands
 * the accepted records as one journaled change: venues first, then teams and adjudicators, then
 * the commit. If any step fails or the user cancels a write, the change is discarded and the
 * venues in memory are restored. The current round is reloaded whatever the outcome. importArchive
 * is the command-line route: it opens the tournament for change, reads the archive file, refuses
 * an empty one, and then compares and accepts.
 */
#include "tabroom/archive_import_review.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/archive_import.h"
#include "registration/data_import.h"
#include "store/journaled_change.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_loading.h"
#include "tabroom/settings_form.h"
#include "tabroom/writable_round.h"

#include <algorithm>

namespace palavrine {

namespace {

// The first venue with exactly this name decides. An unknown name gives false, so a new venue
// starts without special needs.
bool specialNeedsVenueNamed(const Tournament& tournament, std::string_view name) {
    for (int v = 0; v < std::clamp(tournament.venueCount, 0, kMaxVenues); ++v) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(v)];
        if (venue.name == name)
            return venue.specialNeeds;
    }
    return false;
}

// Stages the venues with the change the caller has open; false when the user gave up on a write.
bool acceptVenues(Tournament& tournament, const Tournament& imported, Prompter& prompter) {
    // No imported venues, or a declined question, counts as success, so the caller goes on with
    // teams and adjudicators.
    if (imported.venueCount <= 0 || !prompter.askOkCancel(kAlertTitle, "Write updated venues to disk?"))
        return true;
    // Every flag is looked up before any venue is overwritten, because setVenue changes the names
    // that specialNeedsVenueNamed reads.
    std::vector<std::pair<std::string, bool>> venues;
    for (int v = 0; v < std::min(imported.venueCount, kMaxVenues); ++v) {
        const std::string name = imported.venues[static_cast<std::size_t>(v)].name.str();
        venues.emplace_back(name, specialNeedsVenueNamed(tournament, name));
    }
    for (std::size_t v = 0; v < venues.size(); ++v)
        tournament.setVenue(static_cast<int>(v), venues[v].first, venues[v].second);
    // Slots past the new count are left as they were, outside the count.
    tournament.venueCount = static_cast<int32_t>(venues.size());
    return saveVenuesAndSettings(tournament, prompter);
}

} // namespace

ArchiveComparison compareArchiveImport(const Tournament& tournament, const Tournament& imported) {
    return {compareTeams(tournament, imported), compareAdjudicators(tournament, imported),
            compareVenues(tournament, imported)};
}

bool acceptArchiveImport(Tournament& tournament, Tournament& imported, Prompter& prompter,
                         const std::vector<RenamedRecord>& renamed) {
    if (!isImportAllowed(tournament)) {
        prompter.tell(kAlertTitle, kImportNotAllowedText);
        discardImport(imported);
        return false;
    }
    if (!ensureWritableRound(tournament, prompter)) {
        discardImport(imported);
        return false;
    }
    // Venues, adjudicators and teams land together or not at all; the venues in memory go back with them.
    const auto venuesBefore = tournament.venues;
    const int32_t venueCountBefore = tournament.venueCount;
    const int32_t nextVenueIdBefore = tournament.nextVenueId;
    JournaledChange change(tournament.folder);
    // Declining the teams and adjudicators still keeps venues that were confirmed.
    const bool stored = acceptVenues(tournament, imported, prompter) && [&] {
        const ImportWrite written = writeImport(tournament, imported, prompter, renamed);
        return written == ImportWrite::Written || written == ImportWrite::Declined;
    }() && commitWithRetry(change, prompter);
    if (!stored) {
        change.discard();
        discardImport(imported);
        tournament.venues = venuesBefore;
        tournament.venueCount = venueCountBefore;
        tournament.nextVenueId = nextVenueIdBefore;
    }
    // The round is reloaded even after a failure so that memory matches the disk. True only when
    // both the import was stored and the round loaded.
    const bool loaded = loadRound(tournament, false, prompter);
    return stored && loaded;
}

CommandOutcome importArchive(Tournament& tournament, const std::string& path, const std::string& file,
                             Prompter& prompter, Prompter& review, ArchiveComparison& comparison) {
    // The writer's lock is taken before anything is read, so nothing can change before the import lands.
    if (const CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    Tournament imported;
    if (!importArchiveFile(tournament, imported, file, prompter))
        return CommandOutcome::refused();
    // An archive with nothing in it is refused before any comparison or write.
    if (imported.teamCount() == 0 && imported.adjudicatorCount() == 0 && imported.venueCount == 0)
        return CommandOutcome::refused("no teams, adjudicators or venues found in '" + file +
                                       "'; nothing was written");
    comparison = compareArchiveImport(tournament, imported);
    return acceptArchiveImport(tournament, imported, review) ? CommandOutcome::success()
                                                             : CommandOutcome::refused();
}

} // namespace palavrine
