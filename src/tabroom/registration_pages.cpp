/*
 * Rewrites the registration pages selected by the `pages` bit mask. Each page goes through
 * writeWithRetry, which asks its question through the prompter when a write fails. nextRoundTexts
 * only chooses which question texts are asked, not which files are written.
 */
#include "tabroom/registration_pages.h"

#include "publish/overview_pages.h"
#include "tabroom/write_retry.h"

namespace palavrine {

bool publishRegistrationPages(Tournament& tournament, Prompter& prompter, bool nextRoundTexts,
                              unsigned pages) {
    // The pages are combined with &=, which does not short-circuit, so each requested page is
    // still attempted after an earlier failure, yet one failure leaves the result false.
    bool written = true;
    if (pages & kTeamsOverviewPage)
        written &= writeWithRetry(prompter, nextRoundTexts ? kNextTeamsOverviewRetry : kTeamsOverviewRetry,
                                  [&] { return WriteTeamsOverview(tournament, kTeamsOverviewFile); });
    if (pages & kAdjudicatorsOverviewPage)
        written &= writeWithRetry(
            prompter, nextRoundTexts ? kNextAdjudicatorsOverviewRetry : kAdjudicatorsOverviewRetry,
            [&] { return WriteAdjudicatorsOverview(tournament, kAdjudicatorsOverviewFile); });
    if (pages & kInstitutionsPage)
        written &= writeWithRetry(prompter, nextRoundTexts ? kNextInstitutionsRetry : kInstitutionsRetry,
                                  [&] { return WriteInstitutionsPage(tournament, kInstitutionsFile); });
    return written;
}

} // namespace palavrine
