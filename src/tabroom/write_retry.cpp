/*
 * Repeats a failing write behind a Retry/Cancel question that carries the system's reason for the
 * last failed file step.
 */
#include "tabroom/write_retry.h"

#include "model/prompter.h"
#include "store/file_steps.h"

namespace palavrine {

std::string withReason(const std::string& text) {
    const std::string& reason = lastFileFailure();
    return reason.empty() ? text : text + "\n" + reason;
}

bool writeWithRetry(Prompter& prompter, const std::string& question, const std::function<bool()>& write) {
    // Cleared before each attempt, so the reason shown belongs to that attempt and not to an
    // earlier step.
    clearFileFailure();
    while (!write()) {
        if (!prompter.askRetryCancel(kAlertTitle, withReason(question)))
            return false;
        clearFileFailure();
    }
    return true;
}

} // namespace palavrine
