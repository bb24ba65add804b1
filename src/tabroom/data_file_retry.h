#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace palavrine {

class Prompter;
class JournaledChange;

// "Could not write '<path>' - maybe it is opened in another application?"
std::string couldNotWriteQuestion(std::string_view shownPath);

// Writes one data file of a command: on failure asks Retry/Cancel ("Palavrine Alert") naming
// `shownPath` until the write succeeds (true) or the user cancels (false), in which case the command
// must stop.
bool writeDataFileWithRetry(Prompter& prompter, std::string_view shownPath,
                            const std::function<bool()>& write);

// Puts a journaled change in place. When its journal cannot be written, asks Retry/Cancel naming the
// journal: Cancel leaves every file as it was (false). When a step after the journal fails, asks
// Retry/Cancel naming the file: Cancel leaves the change to be finished when the tournament is next
// opened, which is told; the change counts as made then (true), since it will land whole.
bool commitWithRetry(JournaledChange& change, Prompter& prompter);

} // namespace palavrine
