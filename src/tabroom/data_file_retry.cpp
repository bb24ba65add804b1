#include "tabroom/data_file_retry.h"

#include "tabroom/write_retry.h"

namespace palavrine {

std::string couldNotWriteQuestion(std::string_view shownPath) {
    return "Could not write '" + std::string(shownPath) + "' - maybe it is opened in another application?";
}

bool writeDataFileWithRetry(Prompter& prompter, std::string_view shownPath,
                            const std::function<bool()>& write) {
    return writeWithRetry(prompter, couldNotWriteQuestion(shownPath), write);
}

} // namespace palavrine
