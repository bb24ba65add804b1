#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace palavrine {

class Prompter;

// "Could not write '<path>' - maybe it is opened in another application?"
std::string couldNotWriteQuestion(std::string_view shownPath);

// Writes one data file of a command: on failure asks Retry/Cancel ("Palavrine Alert") naming
// `shownPath` until the write succeeds (true) or the user cancels (false), in which case the command
// must stop.
bool writeDataFileWithRetry(Prompter& prompter, std::string_view shownPath,
                            const std::function<bool()>& write);

} // namespace palavrine
