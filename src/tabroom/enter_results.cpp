// The main window's "Enter results" after the results window: store the round, move on, republish.
#include "tabroom/enter_results.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/debates_file.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "tabroom/advance_round.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/registration_pages.h"
#include "tabroom/round_loading.h"
#include "tabroom/status_text.h"
#include "tabroom/writable_round.h"

#include <algorithm>
#include <string>

namespace palavrine {

TeamTotalsBackup::TeamTotalsBackup(const Tournament& tournament)
    : activeTeamCount_(tournament.activeTeamCount) {
    for (const auto& team : tournament.teams) {
        order_.push_back(team.get());
        values_.push_back(*team);
    }
}

void TeamTotalsBackup::restore(Tournament& tournament) const {
    // The team objects stay where they are, so the debates keep pointing at them; only the list order
    // and the values go back. The window never adds or removes teams, but a list that differs is left
    // alone rather than half reordered.
    std::vector<std::size_t> from;
    for (Team* team : order_) {
        auto found = std::find_if(tournament.teams.begin(), tournament.teams.end(),
                                  [team](const std::unique_ptr<Team>& held) { return held.get() == team; });
        if (found == tournament.teams.end())
            return;
        from.push_back(static_cast<std::size_t>(found - tournament.teams.begin()));
    }
    if (from.size() != tournament.teams.size())
        return;
    std::vector<std::unique_ptr<Team>> reordered;
    for (std::size_t index : from)
        reordered.push_back(std::move(tournament.teams[index]));
    tournament.teams = std::move(reordered);
    for (std::size_t index = 0; index < order_.size(); ++index)
        *order_[index] = values_[index];
    tournament.activeTeamCount = activeTeamCount_;
}

EnterResultsOutcome enterResults(Tournament& tournament, Prompter& prompter,
                                 const std::function<bool()>& resultsWindow, RepublishReport* report) {
    if (!ensureWritableRound(tournament, prompter))
        return EnterResultsOutcome::NotSaved;
    // Results entered over debates that name unknown teams would be stored without them.
    if (warnAboutDamagedDebates(tournament, prompter))
        return EnterResultsOutcome::NotSaved;
    const TeamTotalsBackup before(tournament);
    if (!resultsWindow()) {
        loadRound(tournament, false, prompter);
        return EnterResultsOutcome::Cancelled;
    }

    const int round = tournament.roundsDone + 1;
    const std::string debates = debatesPath(round, tournament.branch.view());
    const std::string exported = debatesExportPath(round, tournament.branch.view());
    // The round's results and the next round's files land together, or the round is not advanced.
    JournaledChange change(tournament.folder);
    const bool stored =
        writeDataFileWithRetry(prompter, debates, [&] { return writeDebates(tournament, debates); }) &&
        writeDataFileWithRetry(prompter, exported, [&] { return exportDebates(tournament, exported); }) &&
        advanceRound(tournament, prompter, &change);
    if (!stored) {
        change.discard();
        before.restore(tournament);
        return EnterResultsOutcome::NotSaved;
    }

    if (countLaterRounds(tournament, prompter, report) > 0)
        prompter.tell(kStatusTitle, kLaterRoundsUpdatedMessage);
    publishRegistrationPages(tournament, prompter, true);
    return EnterResultsOutcome::Advanced;
}

} // namespace palavrine
