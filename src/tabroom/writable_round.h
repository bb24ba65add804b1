#pragma once

// One writer at a time, and never a round that did not read whole: the checks every sequence that
// writes a tournament's files makes before it writes anything.

#include "tabroom/command_outcome.h"

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// "The tournament is open in another Palavrine window or command (process N)." (without the process
// when it is not known).
std::string writerLockMessage(int holder);
// "Data/teams2-main.xml could not be read; nothing was changed."
std::string unreadFileMessage(const std::string& file);

// Makes this object the writer of its tournament (the folder must be set): takes the writer's lock
// without waiting. Refused with writerLockMessage while another process holds it.
CommandOutcome takeWriterLock(Tournament& tournament);

// The guard of every sequence that writes, called before it writes anything. Refused, with the reason
// and nothing changed, when no tournament is open, when the current round did not read whole
// (unreadFileMessage), when the tournament was read while this object was not its writer (another
// process held the lock, or it was opened for reading), when another process holds the writer's
// lock, when "Data" is not a real folder of the tournament, or when a change this process left
// unfinished cannot be finished now. A tournament that was never opened (assembled in memory) takes
// the lock here.
CommandOutcome requireWritableRound(Tournament& tournament);

// requireWritableRound inside a sequence that tells its own messages: a refusal is told ("Palavrine
// Alert"); true when the sequence may write.
bool ensureWritableRound(Tournament& tournament, Prompter& prompter);

// The same at the start of a command of the windows, before its dialog: a tournament that was read
// while another process was its writer becomes the writer when it now can, and is opened again from
// its files (when that shows another round than before, the command stops there and says so). A
// refusal is told ("Palavrine Alert"); true when the command may go on.
bool checkWritableRound(Tournament& tournament, Prompter& prompter);

} // namespace palavrine
