/*
 * Runs "Assign adjudicators" on the current round and produces that round's debates page. The
 * command first passes the writer's guard, then reallocates every panel and, when the draw options
 * ask for it, seats special-needs people. It then either saves at once or hands the round to an
 * editor callback. Only after a save does it write the debates page and publish the round
 * documents. The two page helpers share one rule: the current round is roundsDone + 1.
 */
#include "tabroom/assign_adjudicators.h"

#include "adjudication/accessible_seating.h"
#include "model/random_source.h"
#include "model/tournament.h"
#include "publish/debates_page.h"
#include "publish/page_head.h"
#include "store/paths.h"
#include "tabroom/advance_round.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_loading.h"
#include "tabroom/save_round.h"
#include "tabroom/writable_round.h"

namespace palavrine {

AssignOutcome assignAdjudicators(Tournament& tournament, Prompter& prompter,
                                 const AllocationProgress& progress, RandomSource& random,
                                 const std::function<bool()>& drawEditor, RepublishReport* pages) {
    if (!ensureWritableRound(tournament, prompter))
        return AssignOutcome::NotSaved;
    // The allocator's flag is the negation of the "avoid local adjudication" draw option.
    allocateAdjudicators(tournament, !tournament.drawOptions.avoidLocalAdjudication, progress, random);
    if (tournament.drawOptions.seatSpecialNeeds)
        seatSpecialNeedsInVenues(tournament);
    // With no editor the round is saved directly, using the tournament's own motion.
    if (!drawEditor) {
        if (!saveDrawnRound(tournament, tournament.motion, prompter))
            return AssignOutcome::NotSaved;
    } else if (!drawEditor()) {
        // A round that does not read is told, and stays read-only.
        (void)loadRound(tournament, false, prompter);
        return AssignOutcome::Cancelled;
    }
    // A failed page write does not stop the command, which still returns Saved; it is only
    // recorded when a report was passed.
    if (!writeCurrentDebatesPage(tournament) && pages != nullptr)
        pages->unwrittenPages.push_back(currentDebatesPage(tournament));
    publishRoundDocuments(tournament, prompter);
    return AssignOutcome::Saved;
}

std::string currentDebatesPage(const Tournament& tournament) {
    // The current round is the one after the completed rounds: roundsDone 3 gives round 4.
    const int round = tournament.roundsDone + 1;
    return roundFolderName(round, tournament.branch.view()) + "/" +
           roundPageFileName(PageKind::Debates, round);
}

bool writeCurrentDebatesPage(Tournament& tournament) {
    const int round = tournament.roundsDone + 1;
    // When no folder path is available for the round, no page is written and false is returned.
    if (roundFolderPath(tournament, round, tournament.branch.view()) == nullptr)
        return false;
    return WriteDebatesPage(tournament, currentDebatesPage(tournament), round, round);
}

} // namespace palavrine
