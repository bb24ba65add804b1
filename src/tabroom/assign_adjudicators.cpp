#include "tabroom/assign_adjudicators.h"

#include "adjudication/special_needs_venues.h"
#include "draw/random_source.h"
#include "model/tournament.h"
#include "publish/debates_page.h"
#include "publish/page_head.h"
#include "store/paths.h"
#include "store/round_loading.h"

namespace palavrine {

AssignOutcome assignAdjudicators(Tournament& tournament, bool allowLocalAdjudication, Prompter& prompter,
                                 const AllocationProgress& progress, const std::function<bool()>& drawEditor,
                                 bool seatSpecialNeeds) {
    allocateAdjudicators(tournament, allowLocalAdjudication, progress, programRandomSource());
    if (seatSpecialNeeds)
        seatSpecialNeedsInVenues(tournament);
    if (!drawEditor()) {
        loadRound(tournament, false, prompter);
        return AssignOutcome::Cancelled;
    }
    writeCurrentDebatesPage(tournament);
    // The round's ballots and overview follow here once they are made.
    return AssignOutcome::Saved;
}

bool writeCurrentDebatesPage(Tournament& tournament) {
    const int round = tournament.roundsDone + 1;
    if (tournament.roundFolderPath(round, tournament.branch.view()) == nullptr)
        return false;
    const std::string folder = roundFolderName(round, tournament.branch.view());
    return WriteDebatesPage(tournament, folder + "/" + roundPageFileName(PageKind::Debates, round), round,
                            round);
}

} // namespace palavrine
