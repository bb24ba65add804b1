#include "tabroom/write_retry.h"

#include "model/prompter.h"

namespace palavrine {

bool writeWithRetry(Prompter& prompter, const std::string& question, const std::function<bool()>& write) {
    while (!write())
        if (!prompter.askRetryCancel(kAlertTitle, question))
            return false;
    return true;
}

} // namespace palavrine
