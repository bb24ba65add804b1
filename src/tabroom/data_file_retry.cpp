/*
 * Wraps file writes and journaled changes in Retry/Cancel questions. Both paths build the question
 * from one text naming the file. commitWithRetry deals with the two commit failures one after the
 * other: first the journal, then the steps that follow it.
 */
#include "tabroom/data_file_retry.h"

#include "model/prompter.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "tabroom/write_retry.h"

namespace palavrine {

namespace {

constexpr const char* kChangeLeftUnfinished =
    "The change has been recorded and will be completed when the tournament is opened again.";

} // namespace

std::string couldNotWriteQuestion(std::string_view shownPath) {
    return "Could not write '" + std::string(shownPath) + "' - maybe it is opened in another application?";
}

bool writeDataFileWithRetry(Prompter& prompter, std::string_view shownPath,
                            const std::function<bool()>& write) {
    return writeWithRetry(prompter, couldNotWriteQuestion(shownPath), write);
}

bool commitWithRetry(JournaledChange& change, Prompter& prompter) {
    // The file failure is reset before each attempt, so that what withReason reports comes from
    // that attempt.
    clearFileFailure();
    JournaledChange::Outcome outcome = change.commit();
    // NothingChanged: a retry commits again from the start; Cancel discards the change and returns
    // false.
    while (outcome == JournaledChange::Outcome::NothingChanged) {
        if (!prompter.askRetryCancel(kAlertTitle, withReason(couldNotWriteQuestion(change.failedFile())))) {
            change.discard();
            return false;
        }
        clearFileFailure();
        outcome = change.commit();
    }
    // Unfinished: retries call finish() rather than commit(). A commit that returns Done at once
    // skips both loops.
    while (outcome == JournaledChange::Outcome::Unfinished) {
        if (!prompter.askRetryCancel(kAlertTitle, withReason(couldNotWriteQuestion(change.failedFile())))) {
            prompter.tell(kAlertTitle, kChangeLeftUnfinished);
            return true;
        }
        clearFileFailure();
        // A finish that fails again keeps the outcome Unfinished, so the question is asked again.
        if (change.finish())
            outcome = JournaledChange::Outcome::Done;
    }
    return true;
}

} // namespace palavrine
