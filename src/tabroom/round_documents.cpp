/*
 * Writes a round's printed output. The ballot and overview documents are written with a retry
 * prompt, either alone or after the later rounds are counted, and the slides are made with a
 * status message on success.
 */
#include "tabroom/round_documents.h"

#include "model/prompter.h"
#include "publish/round_slides.h"
#include "publish/rtf_documents.h"
#include "tabroom/advance_round.h"
#include "tabroom/write_retry.h"

namespace palavrine {

bool publishRoundDocuments(Tournament& tournament, Prompter& prompter) {
    return writeWithRetry(prompter, kRoundRtfRetry, [&] { return WriteRoundDocuments(tournament); });
}

bool publishMadeRound(Tournament& tournament, Prompter& prompter, RepublishReport* pages) {
    countLaterRounds(tournament, prompter, pages);
    return publishRoundDocuments(tournament, prompter);
}

bool makeRoundSlides(Tournament& tournament, Prompter& prompter,
                     const std::function<void(int percent)>& progress) {
    // A failure tells the user nothing here; the caller only gets false.
    if (!CreateRoundSlides(tournament, prompter, progress))
        return false;
    prompter.tell(kStatusTitle, kSlidesCreated);
    return true;
}

} // namespace palavrine
